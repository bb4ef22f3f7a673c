#include "content/Families.hpp"
#include "content/Rigs.hpp"
#include "engine/assets/modelling/Model.hpp"
#include "engine/assets/modelling/Shapes.hpp"

#include <algorithm>

namespace content {

namespace {

using namespace modelling;
using V = glm::vec3;

// Each part is made in the frame of the rig joint that carries it (metres, y up, facing +z), so the walking,
// running and carrying clips move it as they moved the boxes it replaces. Clothes are the tinted "cloth"
// and hair the tinted "hair", so one set of models dresses every courier, customer and passer-by in the
// colours the scene gives them.
constexpr LoftOptions kRound{.segments = 10, .crease = 70, .caps = true};
constexpr LoftOptions kLimb{.segments = 8, .crease = 70, .caps = true};

OcclusionSettings small(std::optional<float> ground = std::nullopt) {
    return {.radius = 0.06f, .ground = ground, .strength = 0.6f};
}

Piece ball(V at, float radius, const std::string& material, int segments = 8) {
    return lathe({{0, -radius},
                  {0.7f * radius, -0.7f * radius},
                  {radius, 0},
                  {0.7f * radius, 0.7f * radius},
                  {0, radius}},
                 material, {.segments = segments, .crease = 80, .caps = false})
        .translate(at);
}

Mesh hips() {
    return Model()
        .add(loft({{-0.1f, 0.14f, 0.09f}, {-0.02f, 0.17f, 0.11f}, {0.08f, 0.165f, 0.105f}}, "cloth", kRound))
        .build(small());
}

Mesh torso() {
    Model m;
    m.add(loft({{0.0f, 0.16f, 0.1f},
                {0.16f, 0.165f, 0.105f},
                {0.32f, 0.19f, 0.12f, {0, 0.005f}},
                {0.44f, 0.215f, 0.11f},
                {0.51f, 0.15f, 0.085f},
                {0.535f, 0.07f, 0.06f}},
               "cloth", kRound));
    m.add(lathe({{0.05f, 0.49f}, {0.05f, 0.6f}}, "skin", {.segments = 8, .crease = 70, .caps = false}));
    return m.build(small());
}

Mesh head() {
    Model m;
    m.add(loft({{0.015f, 0.0f, 0.0f, {0, 0.03f}},
                {0.03f, 0.07f, 0.075f, {0, 0.025f}},
                {0.08f, 0.105f, 0.11f, {0, 0.01f}},
                {0.15f, 0.118f, 0.125f},
                {0.22f, 0.118f, 0.125f, {0, -0.005f}},
                {0.27f, 0.095f, 0.1f, {0, -0.01f}},
                {0.3f, 0.0f, 0.0f, {0, -0.01f}}},
               "skin", kRound));
    m.add(box({0.035f, 0.055f, 0.04f}, 0, "skin").translate({0, 0.135f, 0.13f}));
    for (const float side : {-1.0f, 1.0f}) {
        m.add(box({0.03f, 0.06f, 0.045f}, 0, "skin").translate({side * 0.12f, 0.15f, -0.005f}));
        m.add(box({0.032f, 0.036f, 0.02f}, 0, "eye").translate({side * 0.045f, 0.17f, 0.117f}));
    }
    m.add(box({0.06f, 0.012f, 0.02f}, 0, "lip").translate({0, 0.075f, 0.112f}));
    return m.build(small());
}

// Hair sits over the head's crown; at the front it rises to a hairline above the brow.
Piece crown(float depth) {
    Piece p = loft({{0.1f - depth, 0.126f, 0.132f, {0, -0.012f}},
                    {0.2f, 0.131f, 0.137f, {0, -0.008f}},
                    {0.27f, 0.112f, 0.118f, {0, -0.01f}},
                    {0.315f, 0.05f, 0.055f, {0, -0.01f}},
                    {0.322f, 0.0f, 0.0f, {0, -0.01f}}},
                   "hair", {.segments = 12, .crease = 70, .caps = true});
    return p.warp([](V q) {
        const float front = std::clamp((q.z + 0.02f) / 0.12f, 0.0f, 1.0f);
        if (q.y < 0.215f) q.y += (0.215f - q.y) * front;
        return q;
    });
}

Piece brows() {
    Piece p = box({0.045f, 0.012f, 0.02f}, 0, "hair").translate({-0.045f, 0.2f, 0.118f});
    return p.merge(mirrored(p, 0));
}

Mesh hair(int style) {
    Model m;
    m.add(brows());
    switch (style) {
    case 0: // short
        m.add(crown(0));
        break;
    case 1: // long, down over the shoulders at the back
        m.add(crown(0.04f));
        m.add(box({0.24f, 0.26f, 0.07f}, 0.03f, "hair").translate({0, 0.06f, -0.1f}));
        break;
    case 2: // a bun at the back of the crown
        m.add(crown(0));
        m.add(ball({0, 0.24f, -0.14f}, 0.06f, "hair"));
        break;
    case 3: // a ponytail
        m.add(crown(0));
        m.add(loft({{-0.1f, 0.02f, 0.025f, {0, -0.2f}},
                    {0.05f, 0.04f, 0.04f, {0, -0.17f}},
                    {0.17f, 0.035f, 0.035f, {0, -0.14f}}},
                   "hair", kLimb));
        break;
    case 4: // a cap with its peak to the front
        m.add(lathe({{0.134f, 0.17f}, {0.136f, 0.22f}, {0.115f, 0.28f}, {0.06f, 0.315f}, {0, 0.322f}}, "hair",
                    {.segments = 12, .crease = 70, .caps = true}));
        m.add(extrude(
                  rounded(
                      {{{-0.11f, 0}, 0}, {{0.11f, 0}, 0}, {{0.09f, 0.11f}, 0.05f}, {{-0.09f, 0.11f}, 0.05f}},
                      3),
                  0.014f, 0, "hair")
                  .rotate(90, {1, 0, 0})
                  .rotate(-8, {1, 0, 0})
                  .translate({0, 0.18f, 0.1f}));
        m.add(ball({0, 0.325f, 0}, 0.015f, "hair", 6));
        break;
    default: // a cook's tall hat
        m.add(
            lathe({{0.133f, 0.17f}, {0.135f, 0.27f}}, "hair", {.segments = 12, .crease = 70, .caps = false}));
        m.add(lathe({{0.12f, 0.26f}, {0.16f, 0.33f}, {0.165f, 0.4f}, {0.14f, 0.45f}, {0, 0.47f}}, "hair",
                    {.segments = 12, .crease = 70, .caps = true}));
    }
    return m.build(small());
}

// The upper arm, a short sleeve over the shoulder and bare skin down to the elbow.
Mesh arm() {
    Model m;
    m.add(ball({0, -0.015f, 0}, 0.06f, "cloth"));
    m.add(loft({{-0.17f, 0.056f, 0.058f}, {-0.02f, 0.062f, 0.064f}}, "cloth", kLimb));
    m.add(loft({{-0.31f, 0.043f, 0.045f}, {-0.16f, 0.05f, 0.052f}}, "skin", kLimb));
    return m.build(small());
}

Piece hand() {
    Piece p =
        loft({{-0.38f, 0.018f, 0.03f}, {-0.33f, 0.026f, 0.045f}, {-0.27f, 0.03f, 0.042f}}, "skin", kLimb);
    return p.merge(
        box({0.022f, 0.06f, 0.024f}, 0.006f, "skin").rotate(20, {1, 0, 0}).translate({0, -0.3f, 0.04f}));
}

Mesh forearm(bool sleeved) {
    Model m;
    m.add(loft({{-0.27f, 0.033f, 0.035f}, {0.01f, 0.044f, 0.046f}}, sleeved ? "cloth" : "skin", kLimb));
    m.add(hand());
    return m.build(small());
}

Mesh leg() {
    Model m;
    m.add(ball({0, -0.01f, 0}, 0.082f, "cloth"));
    m.add(loft({{-0.46f, 0.062f, 0.066f}, {-0.2f, 0.076f, 0.08f}, {0.0f, 0.085f, 0.09f}}, "cloth", kLimb));
    return m.build(small());
}

Mesh shin() {
    Model m;
    m.add(loft({{-0.38f, 0.045f, 0.048f}, {-0.15f, 0.058f, 0.062f, {0, 0.005f}}, {0.02f, 0.062f, 0.066f}},
               "cloth", kLimb));
    // The shoe, its toe forward of the ankle, its sole on the ground.
    m.add(extrudeAcross(rounded({{{-0.07f, -0.45f}, 0},
                                 {{0.15f, -0.45f}, 0},
                                 {{0.16f, -0.41f}, 0.03f},
                                 {{0.04f, -0.38f}, 0.03f},
                                 {{-0.05f, -0.36f}, 0},
                                 {{-0.075f, -0.4f}, 0}},
                                2),
                        0.1f, 0, "shoe", 40));
    return m.build(small(-0.45f));
}

} // namespace

void addPersonMeshes(Makers<Mesh>& out) {
    out.emplace_back("person/hips", hips);
    out.emplace_back("person/torso", torso);
    out.emplace_back("person/head", head);
    out.emplace_back("person/arm", arm);
    out.emplace_back("person/forearm", [] { return forearm(false); });
    out.emplace_back("person/forearm/sleeved", [] { return forearm(true); });
    out.emplace_back("person/leg", leg);
    out.emplace_back("person/shin", shin);
    const char* const styles[] = {"short", "long", "bun", "ponytail", "cap", "chef"};
    for (int i = 0; i < 6; ++i)
        out.emplace_back(std::string("person/hair/") + styles[i], [i] { return hair(i); });
}

} // namespace content
