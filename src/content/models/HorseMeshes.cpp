#include "content/Families.hpp"
#include "engine/assets/modelling/Model.hpp"
#include "engine/assets/modelling/Shapes.hpp"

namespace content {

namespace {

using namespace modelling;
using V = glm::vec3;

// Each part is made in the frame of the horse rig's joint that carries it, so the gaits move it as they
// moved the boxes it replaces. The coat is the tinted "coat" and mane and tail the tinted "hair": the bay
// and the grey share the models.
constexpr LoftOptions kBody{.segments = 12, .crease = 70, .caps = true};
constexpr LoftOptions kLimb{.segments = 8, .crease = 70, .caps = true};

OcclusionSettings soft() {
    return {.radius = 0.12f, .ground = std::nullopt, .strength = 0.6f};
}

// The barrel from rump to breast, built along y and laid along z: a ring's radiusX is half the width,
// radiusZ half the height, and its centre's second value lifts it (negated by the turn).
Mesh body() {
    // The hindquarters are drawn a little fuller than life, so the horse reads as a horse from behind.
    Piece barrel = loft({{-0.98f, 0.0f, 0.0f, {0, -0.06f}},
                         {-0.94f, 0.2f, 0.22f, {0, -0.06f}},
                         {-0.84f, 0.33f, 0.31f, {0, -0.05f}},
                         {-0.6f, 0.4f, 0.36f, {0, -0.04f}},
                         {-0.3f, 0.37f, 0.35f, {0, 0.0f}},
                         {0.2f, 0.35f, 0.35f, {0, 0.0f}},
                         {0.55f, 0.31f, 0.34f, {0, -0.03f}},
                         {0.78f, 0.24f, 0.3f, {0, 0.0f}},
                         {0.9f, 0.14f, 0.2f, {0, 0.05f}},
                         {0.94f, 0.0f, 0.0f, {0, 0.05f}}},
                        "coat", kBody);
    barrel.rotate(90, {1, 0, 0});
    return Model().add(barrel).build(soft());
}

// The neck along its +y, deep at the base; its -z side (the crest) carries the mane.
Mesh neck() {
    return Model()
        .add(loft({{-0.12f, 0.15f, 0.26f, {0, 0.02f}},
                   {0.1f, 0.14f, 0.22f, {0, 0.0f}},
                   {0.4f, 0.115f, 0.17f, {0, -0.01f}},
                   {0.72f, 0.1f, 0.14f, {0, -0.01f}},
                   {0.8f, 0.08f, 0.1f, {0, -0.01f}}},
                  "coat", kBody))
        .build(soft());
}

Mesh mane() {
    // A crest of hair along the top of the neck, thicker towards the withers, with a forelock.
    Piece crest = extrude(
        rounded({{{0.0f, -0.02f}, 0}, {{0.08f, 0.0f}, 0}, {{0.1f, 0.8f}, 0.03f}, {{0.03f, 0.82f}, 0.02f}}, 2),
        0.07f, 0, "hair", 30);
    crest.rotate(90, {0, 1, 0}).translate({0, 0, -0.13f});
    return Model().add(crest).build(soft());
}

// The head along its +y from the poll to the muzzle; +z is the jaw's side.
Mesh head() {
    Model m;
    m.add(loft({{-0.02f, 0.1f, 0.12f, {0, 0.0f}},
                {0.08f, 0.125f, 0.16f, {0, 0.04f}},
                {0.25f, 0.105f, 0.12f, {0, 0.02f}},
                {0.45f, 0.095f, 0.1f, {0, 0.0f}},
                {0.6f, 0.11f, 0.115f, {0, 0.01f}},
                {0.66f, 0.07f, 0.08f, {0, 0.01f}}},
               "coat", kBody));
    for (const float side : {-1.0f, 1.0f}) {
        // Ears pricked up from the poll, eyes on the sides, nostrils at the muzzle.
        m.add(lathe({{0.035f, 0}, {0.03f, 0.09f}, {0, 0.16f}}, "coat",
                    {.segments = 6, .crease = 60, .caps = true})
                  .scale({1, 1, 0.6f})
                  .rotate(-100, {1, 0, 0})
                  .rotate(side * 12, {0, 1, 0})
                  .translate({side * 0.07f, 0.0f, -0.08f}));
        m.add(box({0.03f, 0.06f, 0.05f}, 0, "eye").translate({side * 0.118f, 0.16f, 0.04f}));
        m.add(box({0.03f, 0.04f, 0.05f}, 0, "eye").translate({side * 0.05f, 0.655f, 0.04f}));
    }
    return m.build(soft());
}

// An upper leg from the body down to the knee (front) or hock (hind), a little thicker behind.
Mesh upperLeg(bool hind) {
    const float t = hind ? 1.35f : 1.1f;
    return Model()
        .add(loft({{-0.58f, 0.065f, 0.075f},
                   {-0.45f, 0.075f * t, 0.085f * t},
                   {-0.15f, 0.1f * t, 0.13f * t, {0, hind ? -0.04f : 0.0f}},
                   {0.15f, 0.13f * t, 0.16f * t, {0, hind ? -0.05f : 0.0f}}},
                  "coat", kLimb))
        .build(soft());
}

// The cannon, fetlock and pastern down to the hoof, which stands on the ground at the shin's -0.56.
Mesh shin() {
    Model m;
    m.add(loft({{-0.5f, 0.05f, 0.055f, {0, 0.015f}},
                {-0.44f, 0.062f, 0.068f},
                {-0.38f, 0.05f, 0.058f},
                {-0.05f, 0.052f, 0.06f},
                {0.04f, 0.065f, 0.075f}},
               "coat", kLimb));
    m.add(lathe({{0.065f, -0.56f}, {0.062f, -0.53f}, {0.05f, -0.49f}, {0, -0.485f}}, "hoof",
                {.segments = 8, .crease = 60, .caps = true})
              .scale({1, 1, 1.15f})
              .translate({0, 0, 0.02f}));
    return m.build({.radius = 0.12f, .ground = -0.56f, .strength = 0.6f});
}

// The tail hanging from the dock, fuller towards the end.
Mesh tail() {
    return Model()
        .add(loft({{-0.74f, 0.0f, 0.0f, {0, -0.04f}},
                   {-0.64f, 0.1f, 0.06f, {0, -0.03f}},
                   {-0.35f, 0.11f, 0.07f, {0, -0.02f}},
                   {-0.1f, 0.06f, 0.055f},
                   {0.05f, 0.055f, 0.055f}},
                  "hair", kLimb))
        .build(soft());
}

} // namespace

void addHorseMeshes(Makers<Mesh>& out) {
    out.emplace_back("horse/body", body);
    out.emplace_back("horse/neck", neck);
    out.emplace_back("horse/mane", mane);
    out.emplace_back("horse/head", head);
    out.emplace_back("horse/leg/front", [] { return upperLeg(false); });
    out.emplace_back("horse/leg/hind", [] { return upperLeg(true); });
    out.emplace_back("horse/shin", shin);
    out.emplace_back("horse/tail", tail);
}

} // namespace content
