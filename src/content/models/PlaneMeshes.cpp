#include "content/Families.hpp"
#include "engine/assets/modelling/Model.hpp"
#include "engine/assets/modelling/Shapes.hpp"

#include <vector>

namespace content {

namespace {

using namespace modelling;
using V = glm::vec3;

// A wing's section: a rounded nose, the thickest part a third of the way back, a thin trailing edge.
Profile aerofoil(float chord, float thickness) {
    const float t = thickness;
    return rounded({{{-0.5f * chord, 0}, 0},
                    {{0.15f * chord, -0.3f * t}, 0.3f * chord},
                    {{0.5f * chord, 0.05f * t}, 0.5f * t},
                    {{0.2f * chord, 0.7f * t}, 0.3f * chord},
                    {{-0.2f * chord, 0.35f * t}, 0.3f * chord}},
                   3);
}

// A wing of `span` across x: the section pushed across, its tips tapered to `tipShare` of the chord.
Piece wing(float span, float chord, float thickness, float tipShare, const std::string& material) {
    Piece p = extrudeAcross(aerofoil(chord, thickness), span, 0.02f, material, 30);
    const float half = 0.5f * span;
    return p.warp([=](V q) {
        const float out = std::abs(q.x) / half;
        const float k = 1 - (1 - tipShare) * out;
        return V(q.x, q.y * k, q.z * k);
    });
}

// The light aircraft of the flight level: high wing, tricycle gear, a propeller on the nose. Its origin is
// the fuselage's middle, 1.35 m above the ground.
Mesh lightPlane() {
    Model m;
    // Fuselage along z from the tail (-4.2) to the cowling (4.3), built along y and laid down.
    m.add(loft({{-4.2f, 0.05f, 0.1f, {0, -0.35f}},
                {-3.0f, 0.25f, 0.3f, {0, -0.22f}},
                {-1.0f, 0.55f, 0.6f, {0, -0.05f}},
                {1.5f, 0.65f, 0.7f, {0, 0.0f}},
                {3.3f, 0.62f, 0.62f, {0, 0.05f}},
                {4.1f, 0.5f, 0.48f, {0, 0.05f}},
                {4.3f, 0.35f, 0.34f, {0, 0.05f}}},
               "paint", {.segments = 14, .crease = 60, .caps = true})
              .rotate(90, {1, 0, 0}));
    // The cabin's glass over the wing root, and a stripe down each side.
    m.add(loft({{-0.3f, 0.45f, 0.1f}, {0.6f, 0.56f, 0.42f}, {1.6f, 0.5f, 0.3f}, {2.0f, 0.4f, 0.05f}}, "glass",
               {.segments = 12, .crease = 60, .caps = true})
              .rotate(90, {1, 0, 0})
              .translate({0, 0.45f, 0}));
    m.add(wing(11.0f, 1.9f, 0.22f, 0.7f, "paint").translate({0, 0.62f, 0.5f}));
    m.add(wing(3.8f, 1.1f, 0.12f, 0.7f, "paint").translate({0, 0.4f, -3.7f}));
    m.add(wing(1.6f, 1.3f, 0.1f, 0.55f, "paint").rotate(90, {0, 0, 1}).translate({0, 1.2f, -3.75f}));
    for (const float side : {-1.0f, 1.0f}) {
        m.add(box({0.02f, 0.2f, 6.2f}, 0, "stripe").translate({side * 0.66f, -0.1f, 0.0f}));
        m.add(box({0.3f, 0.2f, 1.9f}, 0.05f, side < 0 ? "navlight_red" : "navlight_green")
                  .translate({side * 5.45f, 0.62f, 0.5f}));
        // Struts from the fuselage's belly to under the wing, and the main gear's leg.
        m.add(beam({side * 0.55f, -0.35f, 0.6f}, {side * 2.6f, 0.55f, 0.6f}, {0.06f, 0.12f}, 0, "paint"));
        m.add(
            beam({side * 0.5f, -0.5f, -0.5f}, {side * 1.8f, -0.85f, -0.5f}, {0.08f, 0.12f}, 0, "metal_dark"));
    }
    // Spinner and a two-bladed propeller.
    m.add(lathe({{0.2f, 0}, {0.16f, 0.2f}, {0.06f, 0.35f}, {0, 0.38f}}, "spinner",
                {.segments = 10, .crease = 60, .caps = true})
              .rotate(90, {1, 0, 0})
              .translate({0, 0.05f, 4.3f}));
    m.add(box({0.16f, 2.4f, 0.05f}, 0.02f, "plastic_black").rotate(8, {0, 1, 0}).translate({0, 0.05f, 4.4f}));
    m.add(beam({0, -0.5f, 3.0f}, {0, -0.85f, 3.0f}, {0.08f, 0.1f}, 0, "metal_dark"));
    return m.build({.radius = 0.5f, .ground = -1.35f, .strength = 0.8f});
}

// The cargo plane the horses walk into: a hull open at the back over its ramp, high wings with four
// engines. Its origin is on the ground under the middle of the hold; the hold's floor, walls and nose
// are the scene's own colliders.
Mesh cargoPlane() {
    Model m;
    // The hull's section: walls and a round roof over the hold, outside and in, pushed along the plane.
    const Profile hull = rounded({{{-2.6f, -0.1f}, 0},
                                  {{-2.28f, -0.1f}, 0},
                                  {{-2.28f, 3.6f}, 1.0f},
                                  {{2.28f, 3.6f}, 1.0f},
                                  {{2.28f, -0.1f}, 0},
                                  {{2.6f, -0.1f}, 0},
                                  {{2.6f, 4.0f}, 1.3f},
                                  {{-2.6f, 4.0f}, 1.3f}},
                                 5);
    m.add(extrude(hull, 24.0f, 0.05f, "paint", 40));
    m.add(box({4.56f, 0.24f, 24.0f}, 0, "metal_dark").translate({0, 0.12f, 0}));
    m.add(box({5.2f, 0.2f, 24.0f}, 0.05f, "paint").translate({0, -0.05f, 0}));
    // The nose ahead of the hold (the plane faces -z) with the cockpit's glazing, and the tail rising
    // clear of the ramp behind it.
    m.add(loft({{-15.9f, 0.0f, 0.0f, {0, -1.7f}},
                {-15.6f, 1.2f, 1.0f, {0, -1.7f}},
                {-14.8f, 2.1f, 1.7f, {0, -1.85f}},
                {-13.4f, 2.55f, 2.0f, {0, -1.95f}},
                {-12.0f, 2.6f, 2.05f, {0, -1.95f}}},
               "paint", {.segments = 16, .crease = 60, .caps = true})
              .rotate(90, {1, 0, 0}));
    m.add(box({2.8f, 0.8f, 0.6f}, 0.1f, "glass").rotate(25, {1, 0, 0}).translate({0, 3.05f, -14.6f}));
    m.add(loft({{12.0f, 2.6f, 0.5f, {0, -3.5f}},
                {14.0f, 1.8f, 0.45f, {0, -3.7f}},
                {16.0f, 0.9f, 0.4f, {0, -4.0f}},
                {17.0f, 0.2f, 0.2f, {0, -4.2f}}},
               "paint", {.segments = 12, .crease = 60, .caps = true})
              .rotate(90, {1, 0, 0}));
    // Flying surfaces turned round to lead with their noses towards -z.
    m.add(wing(34.0f, 5.5f, 0.5f, 0.5f, "paint").rotate(180, {0, 1, 0}).translate({0, 3.9f, -2.0f}));
    m.add(wing(12.0f, 2.6f, 0.3f, 0.6f, "paint").rotate(180, {0, 1, 0}).translate({0, 4.3f, 15.0f}));
    m.add(wing(5.0f, 3.5f, 0.35f, 0.55f, "stripe")
              .rotate(90, {0, 0, 1})
              .rotate(180, {0, 1, 0})
              .translate({0, 6.6f, 15.0f}));
    for (const float x : {-11.0f, -6.0f, 6.0f, 11.0f}) {
        m.add(lathe({{0.0f, -1.5f}, {0.55f, -1.3f}, {0.65f, -0.4f}, {0.6f, 1.2f}, {0.45f, 1.4f}}, "paint",
                    {.segments = 12, .crease = 60, .caps = true})
                  .rotate(-90, {1, 0, 0})
                  .translate({x, 3.2f, -3.2f}));
        m.add(
            lathe({{0.5f, -0.02f}, {0.5f, 0.02f}}, "metal_dark", {.segments = 12, .crease = 60, .caps = true})
                .rotate(-90, {1, 0, 0})
                .translate({x, 3.2f, -4.7f}));
        m.add(box({0.3f, 0.5f, 1.4f}, 0.05f, "paint").translate({x, 3.75f, -2.8f}));
    }
    for (const float side : {-1.0f, 1.0f}) {
        m.add(box({0.02f, 0.35f, 24.0f}, 0, "stripe").translate({side * 2.6f, 2.4f, 0}));
        // Gear fairings along the belly.
        m.add(extrudeAcross(rounded({{{-5.2f, 0.35f}, 0.3f},
                                     {{3.2f, 0.35f}, 0.3f},
                                     {{2.6f, 1.3f}, 0.4f},
                                     {{-4.6f, 1.3f}, 0.4f}},
                                    3),
                            0.7f, 0.05f, "paint", 30)
                  .translate({side * 2.75f, 0, 0}));
    }
    // The ramp and its edges.
    m.add(box({4.4f, 0.14f, 3.2f}, 0.03f, "metal_dark").rotate(4, {1, 0, 0}).translate({0, 0.12f, 13.6f}));
    return m.build({.radius = 1.0f, .ground = 0.0f, .strength = 0.8f});
}

} // namespace

void addPlaneMeshes(Makers<Mesh>& out) {
    out.emplace_back("plane/light", lightPlane);
    out.emplace_back("plane/cargo", cargoPlane);
}

} // namespace content
