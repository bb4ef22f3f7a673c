#include "content/models/PropMeshes.hpp"

#include "content/Families.hpp"
#include "engine/assets/modelling/Model.hpp"
#include "engine/assets/modelling/Shapes.hpp"

#include <cmath>

namespace content {

namespace {

using namespace modelling;
using V = glm::vec3;

// A lumpy ball of leaves: a sphere pushed in and out by a fixed pattern, so every tree is the same tree.
Piece foliage(V centre, V radii, float seed, int segments = 10) {
    std::vector<Ring> rings;
    constexpr int kRings = 7;
    for (int i = 0; i <= kRings; ++i) {
        const float a = -1.5707963f + 3.1415927f * static_cast<float>(i) / kRings;
        rings.push_back({radii.y * std::sin(a), radii.x * std::cos(a), radii.z * std::cos(a)});
    }
    Piece p = loft(rings, "leaf", {.segments = segments, .crease = 55, .caps = false});
    return p
        .warp([=](V q) {
            const float lump =
                1 +
                0.12f * std::sin(5.0f * q.x / radii.x + seed) * std::cos(4.0f * q.z / radii.z + 2 * seed) +
                0.08f * std::sin(6.0f * q.y / radii.y + 3 * seed);
            return q * lump;
        })
        .translate(centre);
}

Piece trunk(float height, float radius) {
    return lathe({{1.3f * radius, 0}, {radius, 0.3f}, {0.8f * radius, height}}, "bark",
                 {.segments = 8, .crease = 60, .caps = true});
}

} // namespace

namespace models {

// A broadleaf tree about 5 m tall, standing on its origin.
Mesh broadleaf() {
    Model m;
    m.add(trunk(3.0f, 0.22f));
    m.add(beam({0, 2.2f, 0}, {0.6f, 3.0f, 0.2f}, {0.12f, 0.12f}, 0, "bark"));
    m.add(foliage({0, 3.5f, 0}, {1.6f, 1.35f, 1.6f}, 0.0f));
    m.add(foliage({0.5f, 4.4f, -0.2f}, {1.0f, 0.9f, 1.0f}, 1.3f, 8));
    m.add(foliage({-0.7f, 3.9f, 0.4f}, {0.9f, 0.8f, 0.9f}, 2.1f, 8));
    return m.build({.radius = 0.8f, .ground = 0.0f, .strength = 0.7f});
}

// A conifer: tiers of cones narrowing up the trunk.
Mesh conifer() {
    Model m;
    m.add(trunk(2.0f, 0.16f));
    const float tiers[][3] = {
        {1.0f, 1.5f, 1.9f}, {2.0f, 1.15f, 1.7f}, {2.9f, 0.8f, 1.5f}, {3.7f, 0.45f, 1.2f}};
    for (const auto& t : tiers)
        m.add(lathe({{t[1], t[0]}, {0.35f * t[1], t[0] + 0.45f * t[2]}, {0, t[0] + t[2]}}, "leaf_dark",
                    {.segments = 9, .crease = 50, .caps = true}));
    return m.build({.radius = 0.7f, .ground = 0.0f, .strength = 0.7f});
}

Mesh bush() {
    Model m;
    m.add(foliage({0, 0.45f, 0}, {0.75f, 0.55f, 0.7f}, 0.7f, 9));
    m.add(foliage({0.45f, 0.35f, 0.2f}, {0.45f, 0.38f, 0.45f}, 2.4f, 7));
    return m.build({.radius = 0.4f, .ground = 0.0f, .strength = 0.7f});
}

// A clipped hedge a metre long, 1 m high and 1 m deep, centred: rounded on top, a little uneven, so that
// a scene can lay it by scale along a field or a garden.
Mesh hedge() {
    Piece p =
        extrude(
            rounded({{{-0.5f, -0.5f}, 0}, {{0.5f, -0.5f}, 0}, {{0.45f, 0.5f}, 0.2f}, {{-0.45f, 0.5f}, 0.2f}},
                    3),
            1.0f, 0.06f, "hedge", 50)
            .rotate(90, {0, 1, 0});
    return Model().add(p).build({.radius = 0.3f, .ground = -0.5f, .strength = 0.7f});
}

// A street lamp 4.5 m tall with its lantern out over the road (+z).
Mesh streetLamp() {
    Model m;
    m.add(lathe({{0.14f, 0}, {0.12f, 0.4f}, {0.07f, 0.5f}, {0.06f, 4.3f}}, "metal_dark",
                {.segments = 8, .crease = 50, .caps = true}));
    m.add(beam({0, 4.25f, 0}, {0, 4.45f, 0.7f}, {0.06f, 0.06f}, 0, "metal_dark"));
    m.add(box({0.28f, 0.1f, 0.5f}, 0.03f, "metal_dark").translate({0, 4.45f, 0.85f}));
    m.add(box({0.22f, 0.06f, 0.4f}, 0.01f, "lamp_glow").translate({0, 4.38f, 0.85f}));
    return m.build({.radius = 0.3f, .ground = 0.0f, .strength = 0.7f});
}

// A park bench 1.8 m long facing +z, slats on cast ends.
Mesh bench() {
    Model m;
    for (const float x : {-0.75f, 0.75f})
        m.add(extrudeAcross(Profile{{-0.25f, 0},
                                    {-0.15f, 0},
                                    {-0.1f, 0.4f},
                                    {0.2f, 0.4f},
                                    {0.25f, 0},
                                    {0.3f, 0},
                                    {0.27f, 0.46f},
                                    {-0.18f, 0.46f},
                                    {-0.32f, 0.95f},
                                    {-0.36f, 0.93f}},
                            0.06f, 0, "metal_dark", 20)
                  .translate({x, 0, 0}));
    for (int k = 0; k < 3; ++k)
        m.add(box({1.8f, 0.04f, 0.12f}, 0.01f, "wood")
                  .translate({0, 0.47f, 0.2f - 0.14f * static_cast<float>(k)}));
    for (int k = 0; k < 2; ++k)
        m.add(box({1.8f, 0.12f, 0.04f}, 0.01f, "wood")
                  .rotate(-15, {1, 0, 0})
                  .translate(
                      {0, 0.65f + 0.18f * static_cast<float>(k), -0.24f - 0.05f * static_cast<float>(k)}));
    return m.build({.radius = 0.25f, .ground = 0.0f, .strength = 0.7f});
}

} // namespace models

namespace {

// A pizza box 1 m square and 0.18 m deep (scenes scale it), its lid in the shop's colour.
Mesh pizzaBox() {
    Model m;
    m.add(box({1.0f, 0.14f, 1.0f}, 0.01f, "cardboard").translate({0, -0.02f, 0}));
    m.add(box({1.04f, 0.05f, 1.04f}, 0.01f, "pizza_lid").translate({0, 0.07f, 0}));
    return m.build({.radius = 0.2f, .ground = std::nullopt, .strength = 0.5f});
}

} // namespace

void addPropMeshes(Makers<Mesh>& out) {
    out.emplace_back("tree/broadleaf", models::broadleaf);
    out.emplace_back("tree/conifer", models::conifer);
    out.emplace_back("prop/bush", models::bush);
    out.emplace_back("prop/hedge", models::hedge);
    out.emplace_back("prop/street_lamp", models::streetLamp);
    out.emplace_back("prop/bench", models::bench);
    out.emplace_back("prop/pizza_box", pizzaBox);
}

} // namespace content
