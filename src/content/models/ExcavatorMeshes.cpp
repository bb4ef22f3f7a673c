#include "content/Families.hpp"
#include "engine/assets/modelling/Model.hpp"
#include "engine/assets/modelling/Shapes.hpp"

#include <cmath>

namespace content {

namespace {

using namespace modelling;
using V = glm::vec3;

// The tracked excavator, in the parts its rig moves: the undercarriage stays, the house swings on it, the
// boom, stick and bucket fold. The machine's colour is the tinted "paint".

// A track round its idler and sprocket: a loop of rubber seen from the side, with wheels inside.
Piece trackLoop(float length, float height, float width) {
    const float r = 0.5f * height, half = 0.5f * length;
    return extrudeAcross(
        rounded({{{-half, 0}, r}, {{half, 0}, r}, {{half, height}, r}, {{-half, height}, r}}, 5), width,
        0.04f, "track", 40);
}

Mesh undercarriage() {
    Model m;
    for (const float side : {-1.0f, 1.0f}) {
        m.add(trackLoop(3.6f, 0.8f, 0.68f).translate({side * 1.0f, 0, 0}));
        // Idler, sprocket and rollers show on the track's outer face.
        for (const float z : {-1.4f, 1.4f})
            m.add(lathe({{0.32f, -0.36f}, {0.32f, 0.36f}}, "metal_dark",
                        {.segments = 12, .crease = 40, .caps = true})
                      .rotate(90, {0, 0, 1})
                      .translate({side * 1.0f, 0.4f, z}));
        for (const float z : {-0.7f, 0.0f, 0.7f})
            m.add(lathe({{0.13f, -0.36f}, {0.13f, 0.36f}}, "metal_dark",
                        {.segments = 8, .crease = 40, .caps = true})
                      .rotate(90, {0, 0, 1})
                      .translate({side * 1.0f, 0.2f, z}));
    }
    m.add(box({1.4f, 0.5f, 2.4f}, 0.08f, "metal_dark").translate({0, 0.6f, 0}));
    m.add(lathe({{0.75f, 0.85f}, {0.75f, 1.1f}}, "metal_dark", {.segments = 16, .crease = 40, .caps = true}));
    return m.build({.radius = 0.4f, .ground = 0.0f, .strength = 0.8f});
}

// The house on its slewing ring: engine cover, counterweight, the cab at the front left and the exhaust.
Mesh house() {
    Model m;
    m.add(extrudeAcross(rounded({{{-1.6f, 0.0f}, 0.05f},
                                 {{1.0f, 0.0f}, 0.05f},
                                 {{1.0f, 1.05f}, 0.1f},
                                 {{-1.3f, 1.15f}, 0.15f},
                                 {{-1.6f, 0.9f}, 0.1f}},
                                2),
                        2.2f, 0.06f, "paint", 30));
    // The counterweight, dark and heavy, wrapping the back.
    m.add(extrudeAcross(
        rounded({{{-2.0f, 0.05f}, 0.2f}, {{-1.5f, 0.05f}, 0}, {{-1.5f, 0.85f}, 0}, {{-2.0f, 0.85f}, 0.2f}},
                3),
        2.24f, 0.05f, "metal_dark", 30));
    // The cab: a frame in the paint with glass all round.
    const V cab{-0.55f, 1.65f, 0.45f};
    m.add(box({0.95f, 0.12f, 1.1f}, 0.03f, "paint").translate(cab + V(0, 0.5f, 0)));
    m.add(box({0.95f, 0.25f, 1.1f}, 0.03f, "paint").translate(cab + V(0, -0.42f, 0)));
    m.add(box({0.9f, 0.72f, 1.04f}, 0.02f, "glass").translate(cab + V(0, 0.05f, 0)));
    for (const float x : {-0.45f, 0.45f})
        for (const float z : {-0.52f, 0.52f})
            m.add(box({0.07f, 0.75f, 0.07f}, 0, "paint").translate(cab + V(x, 0.05f, z)));
    // Grille over the engine, exhaust stack and a handrail.
    m.add(box({0.9f, 0.02f, 0.7f}, 0, "metal_dark").translate({0.45f, 1.155f, -0.75f}));
    m.add(lathe({{0.06f, 1.0f}, {0.06f, 1.7f}, {0.07f, 1.72f}}, "metal_dark",
                {.segments = 8, .crease = 40, .caps = true})
              .translate({0.7f, 0, -0.9f}));
    m.add(beam({1.06f, 1.15f, -1.3f}, {1.06f, 1.15f, 0.8f}, {0.04f, 0.04f}, 0, "metal_yellow"));
    return m.build({.radius = 0.4f, .ground = std::nullopt, .strength = 0.8f});
}

// A boom or stick along its +y, from its pivot (0) to its tip (length): a tapering box girder that bulges
// towards the back (-z), with the ram that works the next part along its front.
Mesh armSegment(float length, float width, float base, float tip, float bulge, float ramFrom, float ramTo) {
    Model m;
    m.add(extrudeAcross(rounded({{{-0.5f * base, -0.1f}, 0.1f},
                                 {{0.5f * base, -0.1f}, 0.1f},
                                 {{0.5f * tip, length + 0.1f}, 0.08f},
                                 {{-0.5f * tip, length + 0.1f}, 0.08f},
                                 {{-0.5f * base - bulge, 0.55f * length}, 0.3f}},
                                3)
                        // the outline is drawn with z across and y up; extrudeAcross makes x the width
                        ,
                        width, 0.03f, "paint", 30));
    // The ram: a dark barrel and a bright rod.
    const float mid = ramFrom + 0.55f * (ramTo - ramFrom);
    m.add(lathe({{0.07f, ramFrom}, {0.07f, mid}}, "metal_dark", {.segments = 8, .crease = 40, .caps = true})
              .translate({0, 0, 0.5f * base + 0.08f}));
    m.add(lathe({{0.035f, mid}, {0.035f, ramTo}}, "chrome", {.segments = 8, .crease = 40, .caps = true})
              .translate({0, 0, 0.5f * base + 0.08f}));
    for (const float y : {0.0f, length})
        m.add(lathe({{0.09f, -0.5f * width - 0.03f}, {0.09f, 0.5f * width + 0.03f}}, "metal_dark",
                    {.segments = 8, .crease = 40, .caps = true})
                  .rotate(90, {0, 0, 1})
                  .translate({0, y, 0}));
    return m.build({.radius = 0.25f, .ground = std::nullopt, .strength = 0.7f});
}

// The bucket hangs from the stick's tip along its +y: a curved back, two side plates, teeth at the lip (+z).
Mesh bucket() {
    Model m;
    const Profile side = rounded({{{-0.12f, -0.05f}, 0.05f},
                                  {{0.2f, 0.0f}, 0.1f},
                                  {{0.46f, 0.6f}, 0.02f},
                                  {{0.2f, 0.66f}, 0.1f},
                                  {{-0.15f, 0.45f}, 0.2f}},
                                 3);
    for (const float x : {-0.38f, 0.38f})
        m.add(extrudeAcross(side, 0.04f, 0, "metal_dark", 30).translate({x, 0, 0}));
    // The shell: the back and floor as a thick curve between the side plates, open towards the lip.
    m.add(extrudeAcross(rounded({{{-0.12f, -0.05f}, 0.05f},
                                 {{0.2f, 0.0f}, 0.1f},
                                 {{0.46f, 0.6f}, 0.02f},
                                 {{0.4f, 0.6f}, 0},
                                 {{0.16f, 0.07f}, 0.08f},
                                 {{-0.08f, 0.03f}, 0.04f},
                                 {{-0.1f, 0.4f}, 0.1f},
                                 {{-0.15f, 0.45f}, 0.0f}},
                                3),
                        0.74f, 0, "metal_dark", 30));
    for (int k = 0; k < 5; ++k) {
        const float x = -0.3f + 0.15f * static_cast<float>(k);
        m.add(beam({x, 0.6f, 0.44f}, {x, 0.66f, 0.58f}, {0.06f, 0.04f}, 0, "metal_yellow"));
    }
    return m.build({.radius = 0.15f, .ground = std::nullopt, .strength = 0.7f});
}

// A heap of sand about a metre across and a metre high, centred: the scenes size it by scale, and the
// game raises it by scaling its height.
Mesh sandPile() {
    return Model()
        .add(lathe({{0.5f, -0.5f}, {0.45f, -0.2f}, {0.33f, 0.1f}, {0.18f, 0.35f}, {0, 0.5f}}, "sand",
                   {.segments = 14, .crease = 60, .caps = true})
                 .warp([](V q) {
                     // A lumpy top, the same every time.
                     const float lump = 0.04f * std::sin(9.0f * q.x + 3.0f) * std::cos(7.0f * q.z + 1.0f);
                     return V(q.x, q.y + lump * (q.y + 0.5f), q.z);
                 }))
        .build({.radius = 0.2f, .ground = -0.5f, .strength = 0.5f});
}

} // namespace

void addExcavatorMeshes(Makers<Mesh>& out) {
    out.emplace_back("excavator/undercarriage", undercarriage);
    out.emplace_back("excavator/house", house);
    out.emplace_back("excavator/boom",
                     [] { return armSegment(2.6f, 0.32f, 0.45f, 0.3f, 0.25f, 0.35f, 1.75f); });
    out.emplace_back("excavator/stick",
                     [] { return armSegment(1.8f, 0.26f, 0.34f, 0.22f, 0.12f, 0.15f, 1.6f); });
    out.emplace_back("excavator/bucket", bucket);
    out.emplace_back("sand/pile", sandPile);
}

} // namespace content
