#include "content/Families.hpp"
#include "content/models/VehicleParts.hpp"
#include "engine/assets/modelling/Model.hpp"
#include "engine/assets/modelling/Shapes.hpp"

#include <vector>

namespace content {

namespace {

using namespace modelling;
using namespace models;
using V = glm::vec3;

// A forward-control cab on a ladder chassis: flat front, big screen, the tinted paint. `front` is the z of
// its face, `back` of its rear wall; measures are metres from the ground.
void cab(Model& m, float back, float front, float floor, float roof, float width) {
    const float belt = floor + 0.45f * (roof - floor);
    m.add(extrudeAcross(rounded({{{back, floor}, 0.05f},
                                 {{front, floor}, 0.08f},
                                 {{front, belt}, 0.05f},
                                 {{front - 0.06f, roof}, 0.12f},
                                 {{back, roof}, 0.1f}},
                                3),
                        width, 0.08f, "paint", 30));
    // Screen and side windows a hair proud of the cab's faces.
    m.add(box({width - 0.3f, roof - belt - 0.2f, 0.04f}, 0.01f, "glass")
              .translate({0, 0.5f * (belt + roof) - 0.02f, front - 0.02f}));
    for (const float side : {-1.0f, 1.0f}) {
        m.add(box({0.04f, roof - belt - 0.25f, 0.7f * (front - back) - 0.2f}, 0.01f, "glass")
                  .translate(
                      {side * 0.5f * width, 0.5f * (belt + roof) - 0.02f, front - 0.4f * (front - back)}));
        m.add(lampBox({side * (0.5f * width - 0.3f), floor + 0.3f, front + 0.02f}, {0.32f, 0.2f, 0.06f},
                      "headlight"));
        // Mirrors on arms.
        m.add(box({0.08f, 0.35f, 0.16f}, 0.02f, "plastic_black")
                  .translate({side * (0.5f * width + 0.2f), belt + 0.25f, front - 0.15f}));
        m.add(beam({side * 0.5f * width, belt + 0.1f, front - 0.15f},
                   {side * (0.5f * width + 0.18f), belt + 0.2f, front - 0.15f}, {0.04f, 0.04f}, 0,
                   "plastic_black"));
        // A step under the door.
        m.add(box({0.12f, 0.05f, 0.5f}, 0, "metal_dark")
                  .translate({side * (0.5f * width - 0.02f), floor - 0.15f, front - 0.5f}));
    }
    m.add(box({width - 0.6f, 0.3f, 0.04f}, 0.01f, "plastic_black")
              .translate({0, floor + 0.32f, front + 0.02f}));
}

void chassis(Model& m, float rear, float front, float top, float width, const std::vector<Arch>& axles) {
    m.add(box({width - 0.5f, 0.25f, front - rear}, 0.03f, "metal_dark")
              .translate({0, top - 0.125f, 0.5f * (front + rear)}));
    m.add(box({width + 0.1f, 0.3f, 0.2f}, 0.05f, "chrome").translate({0, top - 0.2f, front + 0.1f}));
    for (const float side : {-1.0f, 1.0f}) {
        m.add(lampBox({side * (0.5f * width - 0.15f), top - 0.1f, rear - 0.02f}, {0.22f, 0.14f, 0.06f},
                      "taillight"));
        // Mudguards over each axle.
        for (const Arch& a : axles)
            m.add(extrudeAcross(rounded({{{a.z - a.radius, a.y + 0.05f}, 0},
                                         {{a.z + a.radius, a.y + 0.05f}, 0},
                                         {{a.z + a.radius, a.y + 0.6f * a.radius}, 0.2f},
                                         {{a.z - a.radius, a.y + 0.6f * a.radius}, 0.2f}},
                                        3),
                                0.5f, 0.02f, "plastic_black", 30)
                      .translate({side * 0.5f * (width - 0.4f), 0, 0}));
    }
}

// The excavator mission's dumper, in the parts a crash takes apart: chassis, cab and bed. Its ground is
// 1 m below its body's origin.
constexpr OcclusionSettings kTruckShade{.radius = 0.5f, .ground = 0.0f, .strength = 0.8f};

Mesh dumperChassis() {
    Model m;
    chassis(m, -3.2f, 3.1f, 0.95f, 2.3f, {{2.2f, 0.5f, 0.55f}, {-2.1f, 0.5f, 0.55f}});
    return m.build(kTruckShade);
}

Mesh dumperCab() {
    Model m;
    cab(m, 1.3f, 3.1f, 0.95f, 2.55f, 2.3f);
    m.add(lathe({{0.06f, 2.4f}, {0.06f, 3.0f}}, "metal_dark", {.segments = 8, .crease = 40, .caps = true})
              .translate({0.9f, 0, 1.25f}));
    return m.build(kTruckShade);
}

// The bed: floor, ribbed sides, tailgate and a headboard with a guard over the cab.
Mesh dumperBed() {
    Model m;
    const float floor = 1.1f, top = 2.0f, rear = -3.2f, front = 0.6f, w = 2.4f;
    m.add(box({w, 0.12f, front - rear}, 0.03f, "paint").translate({0, floor - 0.06f, 0.5f * (front + rear)}));
    for (const float side : {-1.0f, 1.0f}) {
        m.add(box({0.08f, top - floor, front - rear}, 0.02f, "paint")
                  .translate({side * 0.5f * (w - 0.08f), 0.5f * (floor + top), 0.5f * (front + rear)}));
        for (float z = rear + 0.5f; z < front; z += 0.9f)
            m.add(box({0.06f, top - floor, 0.1f}, 0, "paint")
                      .translate({side * 0.5f * w, 0.5f * (floor + top), z}));
    }
    m.add(box({w, top - floor, 0.08f}, 0.02f, "paint").translate({0, 0.5f * (floor + top), rear + 0.04f}));
    m.add(box({w, top - floor + 0.4f, 0.1f}, 0.02f, "paint")
              .translate({0, 0.5f * (floor + top + 0.4f), front - 0.05f}));
    m.add(box({w, 0.08f, 0.9f}, 0.02f, "paint").translate({0, top + 0.38f, front + 0.4f}));
    return m.build(kTruckShade);
}

// A lorry with a horse box behind its cab.
struct Lorry {
    float rear, front; // z of the box's back and the cab's face
    float boxFront;    // z where the box meets the cab
    float boxTop;      // height of the box's roof
    std::vector<Arch> axles;
};

// Little windows high in the box's sides for the horses.
void horseWindows(Model& m, const Lorry& l, float w) {
    for (const float side : {-1.0f, 1.0f})
        for (int k = 0; k < 3; ++k)
            m.add(box({0.04f, 0.3f, 0.6f}, 0, "glass")
                      .translate({side * (0.5f * w + 0.005f), l.boxTop - 0.45f,
                                  l.boxFront - 0.8f - 1.2f * static_cast<float>(k)}));
}

constexpr float kLorryWidth = 2.4f, kLorryFloor = 0.95f;

// The drivable horse lorry's parts, as a crash takes them apart: chassis, cab, box and its roof.
const Lorry kDrivable{-3.5f, 3.45f, 1.05f, 3.15f, {{2.3f, 0.5f, 0.56f}, {-2.3f, 0.5f, 0.56f}}};

Mesh lorryChassis() {
    Model m;
    chassis(m, kDrivable.rear, kDrivable.front, kLorryFloor, 2.3f, kDrivable.axles);
    return m.build(kTruckShade);
}

Mesh lorryCab() {
    Model m;
    cab(m, kDrivable.boxFront + 0.1f, kDrivable.front, kLorryFloor, kLorryFloor + 1.95f, 2.3f);
    return m.build(kTruckShade);
}

Mesh lorryBox() {
    const Lorry& l = kDrivable;
    Model m;
    m.add(extrudeAcross(rounded({{{l.rear, kLorryFloor}, 0.05f},
                                 {{l.boxFront, kLorryFloor}, 0.05f},
                                 {{l.boxFront, l.boxTop}, 0.1f},
                                 {{l.rear, l.boxTop}, 0.1f}},
                                2),
                        kLorryWidth, 0.06f, "horsebox", 30));
    m.add(box({0.04f, l.boxTop - kLorryFloor - 0.3f, 0.04f}, 0, "plastic_black")
              .translate({0, 0.5f * (l.boxTop + kLorryFloor), l.rear - 0.005f}));
    horseWindows(m, l, kLorryWidth);
    return m.build(kTruckShade);
}

Mesh lorryRoof() {
    const Lorry& l = kDrivable;
    return Model()
        .add(box({kLorryWidth + 0.1f, 0.12f, l.boxFront - l.rear + 0.2f}, 0.03f, "paint")
                 .translate({0, l.boxTop + 0.05f, 0.5f * (l.rear + l.boxFront)}))
        .build(kTruckShade);
}

// The standing lorry the horses walk into: its box open at the back over a lowered ramp, all one model.
Mesh openLorry() {
    const Lorry l{
        -4.5f, 4.55f, 2.35f, 3.2f, {{3.0f, 0.5f, 0.56f}, {-1.6f, 0.5f, 0.56f}, {-3.0f, 0.5f, 0.56f}}};
    const float w = kLorryWidth, floor = kLorryFloor;
    Model m;
    chassis(m, l.rear, l.front, floor, 2.3f, l.axles);
    cab(m, l.boxFront + 0.1f, l.front, floor, floor + 1.95f, 2.3f);
    const float wall = 0.1f, length = l.boxFront - l.rear;
    for (const float side : {-1.0f, 1.0f})
        m.add(box({wall, l.boxTop - floor, length}, 0.02f, "horsebox")
                  .translate({side * 0.5f * (w - wall), 0.5f * (l.boxTop + floor), l.rear + 0.5f * length}));
    m.add(box({w, l.boxTop - floor, wall}, 0.02f, "horsebox")
              .translate({0, 0.5f * (l.boxTop + floor), l.boxFront - 0.5f * wall}));
    m.add(box({w + 0.1f, 0.1f, length + 0.2f}, 0.03f, "paint")
              .translate({0, l.boxTop + 0.05f, l.rear + 0.5f * length}));
    m.add(box({w - 0.1f, 0.06f, length}, 0, "wood").translate({0, floor + 0.03f, l.rear + 0.5f * length}));
    // The ramp down to the ground, with its side rails.
    const V top{0, floor + 0.03f, l.rear}, foot{0, 0.02f, l.rear - 2.1f};
    m.add(beam(top, foot, {2.2f, 0.08f}, 0.01f, "wood"));
    for (const float side : {-1.0f, 1.0f})
        m.add(beam(top + V(side * 1.08f, 0.15f, 0), foot + V(side * 1.08f, 0.15f, 0), {0.06f, 0.2f}, 0,
                   "paint"));
    horseWindows(m, l, w);
    return m.build(kTruckShade);
}

} // namespace

void addTruckMeshes(Makers<Mesh>& out) {
    out.emplace_back("truck/dumper/chassis", dumperChassis);
    out.emplace_back("truck/dumper/cab", dumperCab);
    out.emplace_back("truck/dumper/bed", dumperBed);
    out.emplace_back("truck/horsebox/chassis", lorryChassis);
    out.emplace_back("truck/horsebox/cab", lorryCab);
    out.emplace_back("truck/horsebox/box", lorryBox);
    out.emplace_back("truck/horsebox/roof", lorryRoof);
    out.emplace_back("truck/horsebox/open", openLorry);
}

} // namespace content
