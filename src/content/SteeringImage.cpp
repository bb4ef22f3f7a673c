/*
 * Paints the steering wheel picture and registers its maker under one name. The rim and spokes are
 * distance functions reused by several passes, laid from back to front: a joint shadow, spokes,
 * rim, hub, badge, star and gloss. The order matters, because the rim hides the spokes' outer ends
 * and the hub hides the place where they meet.
 */
#include "content/Families.hpp"
#include "content/Star.hpp"
#include "engine/assets/Drawing.hpp"
#include "engine/assets/Sdf.hpp"

namespace content {

namespace {

using glm::vec2;

// The on-screen wheel's picture; the game sizes its wheel and touch zone from this pixel size.
constexpr int size = 260;
constexpr vec2 centre{130, 130};
constexpr float rimRadius = 108; // centre line of the rim
constexpr float rimHalf = 14;    // half the rim's thickness
constexpr float hubRadius = 34;

float rim(vec2 p) {
    return sdf::ring(p, centre, rimRadius, rimHalf);
}

float spokes(vec2 p) {
    // Runs the spokes 4 pixels past the rim's inner edge (108 - 14 + 4 = 98), so no gap shows once
    // the rim is drawn over them.
    const float side = rimRadius - rimHalf + 4;
    float d = sdf::capsule(p, centre, centre + vec2(-side, 12), 11);
    d = sdf::unite(d, sdf::capsule(p, centre, centre + vec2(side, 12), 11));
    return sdf::unite(d, sdf::capsule(p, centre, centre + vec2(0, side), 10));
}

// The rim shaded as a tube, lit from the upper left, with a bright marker at twelve o'clock to show the turn.
Rgba rimPaint(vec2 p) {
    const vec2 d = p - centre;
    const float r = glm::length(d);
    const float across = std::clamp((r - rimRadius) / rimHalf, -1.0f, 1.0f);
    // The floor of 1 on r avoids a division by zero at the centre.
    const float light = glm::dot(d / std::max(r, 1.0f), vec2(-0.6f, -0.8f));
    Rgba colour = glm::mix(hex(0x22262c), hex(0x4b525c), 1 - across * across);
    if (std::abs(d.x) < 9 && d.y < 0) colour = glm::mix(hex(0xff6d00), hex(0xffa040), 1 - across * across);
    // The sheen peaks slightly inside the centre line, at across = -0.35 or radius 103.1, and
    // fades to nothing about 0.45 to either side.
    const float sheen = std::max(0.0f, light) * std::max(0.0f, 1 - std::abs(across + 0.35f) * 2.2f);
    return glm::mix(colour, hex(0xffffff), 0.35f * sheen);
}

Image steering() {
    Canvas canvas(size, size);
    const Look look{hex(0x101215), 2.5f, hex(0x000000, 0.35f), {0, 4}, 4};
    const Rect all = around(centre, rimRadius + rimHalf);

    // With a transparent fill this pass adds just the outline and shadow of the united shape, so
    // rim and spokes cast one shadow instead of two overlapping ones.
    drawShape(
        canvas, all, [](vec2 p) { return sdf::unite(rim(p), spokes(p)); }, hex(0, 0), look);
    drawShape(canvas, all, spokes, linearGradient({0, 110}, {0, 240}, hex(0xc9d3da), hex(0x7b8c97)),
              Look{look.outline, 2.5f});
    drawShape(canvas, all, rim, rimPaint, Look{look.outline, 2.5f});

    const auto hub = [](vec2 p) { return sdf::circle(p, centre, hubRadius); };
    drawShape(canvas, around(centre, hubRadius), hub,
              radialGradient(centre - vec2(10, 12), 48, hex(0x546e7a), hex(0x1f2a30)),
              Look{look.outline, 2.5f, hex(0x000000, 0.3f), {0, 3}, 3});
    const auto badge = [](vec2 p) { return sdf::circle(p, centre, 19); };
    drawShape(canvas, around(centre, 19), badge,
              radialGradient(centre - vec2(6, 7), 26, hex(0xff6b5e), hex(0xb71c1c)), Look{hex(0x101215), 2});
    // A star of radius 12 reaches 12 up but only about 9.7 down, so moving it down by 1 centres it
    // by eye.
    const auto star = starCorners(centre + vec2(0, 1), 12, 5);
    canvas.fill(
        around(centre, 13), [&](vec2 p) { return sdf::polygon(p, star); }, hex(0xfff3c4));
    drawGloss(canvas, around(centre, hubRadius), hub, centre.y, 4, 0.3f);
    return canvas.toImage();
}

} // namespace

void addSteeringImage(Makers<Image>& out) {
    out.emplace_back("steering", steering);
}

} // namespace content
