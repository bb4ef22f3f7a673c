#include "content/models/CarMeshes.hpp"

#include "content/Families.hpp"
#include "content/models/VehicleParts.hpp"
#include "engine/assets/modelling/Model.hpp"
#include "engine/assets/modelling/Shapes.hpp"

#include <algorithm>
#include <string>

namespace content {

namespace {

using namespace modelling;
using namespace models;

// A family saloon: bonnet, glass house and boot. Measures are metres from the ground, z forward from
// the body's middle.
struct Saloon {
    float length, width;
    float sill, belt, roof; // heights of the body's foot, the window line and the roof
    float frontAxle, rearAxle, axleHeight, wheelRadius;
    float screenFoot, screenTop, rearTop, rearFoot; // z where the glass house meets the body and the roof
};

// How finely a body is made: the steps of each rounded corner, the bevel of its panels (metres) and
// how much of their bevels the small parts keep (0..1).
struct Detail {
    int steps;
    float bevel;
    float trim;
};
constexpr Detail kFine{3, 0.05f, 1.0f};
// Seen across a street and never driven: corners cut once and every edge left sharp.
constexpr Detail kCoarse{1, 0.0f, 0.0f};

Model saloonModel(const Saloon& s, const std::string& paint, const Detail& detail) {
    const float f = 0.5f * s.length, r = -f, w = s.width;
    const float arch = s.wheelRadius + 0.07f;
    Model model;
    model.add(extrudeAcross(
        sideWithArches(r, f, s.sill, {{s.rearAxle, s.axleHeight, arch}, {s.frontAxle, s.axleHeight, arch}},
                       {{{f + 0.02f, s.sill + 0.45f * (s.belt - s.sill)}, 0.12f},
                        {{f - 0.12f, s.belt - 0.1f}, 0.18f},
                        {{s.screenFoot, s.belt}, 0.05f},
                        {{s.rearFoot, s.belt}, 0.05f},
                        {{r + 0.08f, s.belt - 0.04f}, 0.12f},
                        {{r, s.sill + 0.4f * (s.belt - s.sill)}, 0.1f}},
                       detail.steps),
        w, detail.bevel, paint, 30));

    // A dark underside that fills the wheel arches behind the tyres.
    const float wellTop = s.axleHeight + arch - 0.02f;
    model.add(box({w - 0.12f, wellTop - 0.15f, s.frontAxle - s.rearAxle + 2 * arch}, 0, "plastic_black")
                  .translate({0, 0.5f * (wellTop + 0.15f), 0.5f * (s.frontAxle + s.rearAxle)}));

    const Profile house = rounded({{{s.rearFoot - 0.05f, s.belt - 0.02f}, 0},
                                   {{s.screenFoot + 0.05f, s.belt - 0.02f}, 0},
                                   {{s.screenTop, s.roof}, 0.12f},
                                   {{s.rearTop, s.roof}, 0.12f}},
                                  detail.steps);
    const float houseWidth = 0.9f * w, tumble = 0.12f;
    model.add(glasshouse(house, houseWidth, s.belt, s.roof, tumble, "glass"));
    // The roof panel and the pillars in the body's colour over the glass.
    const float top = houseWidth * (1 - tumble) + 0.02f;
    model.add(extrudeAcross(rounded({{{s.rearTop - 0.04f, s.roof - 0.05f}, 0},
                                     {{s.screenTop + 0.03f, s.roof - 0.05f}, 0},
                                     {{s.screenTop, s.roof + 0.03f}, 0.03f},
                                     {{s.rearTop, s.roof + 0.03f}, 0.03f}},
                                    std::min(detail.steps, 2)),
                            top, 0.02f * detail.trim, paint, 30));
    const auto sideX = [&](float y) {
        return 0.5f * houseWidth * (1 - tumble * (y - s.belt) / (s.roof - s.belt)) + 0.01f;
    };
    const float middle = 0.5f * (s.screenTop + s.rearTop) - 0.1f;
    for (const float side : {-1.0f, 1.0f}) {
        model.add(beam({side * sideX(s.belt), s.belt, s.screenFoot + 0.02f},
                       {side * sideX(s.roof), s.roof, s.screenTop}, {0.07f, 0.05f}, 0, paint));
        model.add(beam({side * sideX(s.belt), s.belt, s.rearFoot - 0.02f},
                       {side * sideX(s.roof), s.roof, s.rearTop}, {0.1f, 0.05f}, 0, paint));
        model.add(beam({side * sideX(s.belt), s.belt, middle}, {side * sideX(s.roof), s.roof, middle},
                       {0.08f, 0.05f}, 0, paint));
        // Mirrors at the foot of the screen.
        model.add(box({0.16f, 0.1f, 0.08f}, 0.02f * detail.trim, paint)
                      .translate({side * (0.5f * w + 0.06f), s.belt + 0.05f, s.screenFoot - 0.1f}));
    }

    // Bumpers, grille, plates and lamps.
    const float bumperY = s.sill + 0.1f;
    model.add(box({w + 0.04f, 0.2f, 0.2f}, 0.05f * detail.trim, "plastic_black")
                  .translate({0, bumperY, f - 0.05f}));
    model.add(box({w + 0.04f, 0.2f, 0.2f}, 0.05f * detail.trim, "plastic_black")
                  .translate({0, bumperY, r + 0.05f}));
    const float lampY = s.sill + 0.62f * (s.belt - s.sill);
    model.add(box({0.6f * w, 0.12f, 0.05f}, 0.02f * detail.trim, "plastic_black")
                  .translate({0, lampY - 0.04f, f + 0.01f}));
    for (const float side : {-1.0f, 1.0f}) {
        model.add(lampBox({side * 0.33f * w, lampY, f}, {0.3f, 0.13f, 0.08f}, "headlight"));
        model.add(lampBox({side * 0.36f * w, lampY + 0.04f, r}, {0.26f, 0.13f, 0.08f}, "taillight"));
    }
    model.add(box({0.5f, 0.11f, 0.02f}, 0, "plate").translate({0, bumperY, f + 0.055f}));
    model.add(box({0.5f, 0.11f, 0.02f}, 0, "plate").translate({0, bumperY + 0.16f, r - 0.01f}));
    return model;
}

constexpr OcclusionSettings kCarOcclusion{.radius = 0.45f, .ground = 0.0f, .strength = 0.8f};

Mesh saloon(const Saloon& s, const std::string& paint) {
    return saloonModel(s, paint, kFine).build(kCarOcclusion);
}

// The town's traffic: a compact saloon on 0.35 m wheels, axles 1.3 m either side of the middle.
constexpr Saloon traffic{4.0f,  1.8f,  0.3f,  0.98f, 1.55f,  1.3f, -1.3f,
                         0.35f, 0.35f, 0.85f, 0.1f,  -0.85f, -1.3f};
// The courier's own car: a little longer and taller, on 0.38 m wheels 1.5 m either side.
constexpr Saloon family{4.4f, 1.85f, 0.32f, 1.08f, 1.72f,  1.5f,  -1.5f,
                        0.4f, 0.38f, 0.9f,  0.1f,  -0.95f, -1.45f};
// The car that is ordered and then driven: 4.2 m on 0.34 m wheels, 1.35 m ahead and 1.3 m behind.
constexpr Saloon ordered{4.2f,  1.75f, 0.36f, 0.98f, 1.56f, 1.35f, -1.3f,
                         0.34f, 0.34f, 0.8f,  0.05f, -0.9f, -1.35f};

} // namespace

Mesh models::parkedCar(const std::string& paint) {
    Model model = saloonModel(traffic, paint, kCoarse);
    // Plain tyres with a flat hub cap on the outside, the axle along x: nobody sees them turn.
    for (const float side : {-1.0f, 1.0f})
        for (const float z : {traffic.rearAxle, traffic.frontAxle}) {
            const glm::vec3 hub(side * 0.8f, traffic.axleHeight, z);
            const float r = traffic.wheelRadius;
            model.add(lathe({{r, -0.12f}, {r, 0.12f}}, "tyre", {.segments = 8, .crease = 50, .caps = true})
                          .rotate(-90, {0, 0, 1})
                          .translate(hub));
            model.add(lathe({{0.6f * r, 0.0f}, {0.6f * r, 0.125f}}, "rim",
                            {.segments = 8, .crease = 50, .caps = true})
                          .rotate(side * -90, {0, 0, 1})
                          .translate(hub));
        }
    return model.build(kCarOcclusion);
}

// The paintwork is the tinted "paint" material: one model serves every colour a scene gives its car.
void addCarMeshes(Makers<Mesh>& out) {
    out.emplace_back("car/traffic", [] { return saloon(traffic, "paint"); });
    out.emplace_back("car/family", [] { return saloon(family, "paint"); });
    out.emplace_back("car/ordered", [] { return saloon(ordered, "paint"); });
}

} // namespace content
