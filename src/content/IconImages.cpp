/*
 * Draws the game's icons, each on its own canvas with a transparent-edged look built from outline
 * shapes. A shape is a function from a point to a signed distance, negative inside, so uniting,
 * cutting and growing shapes is arithmetic on distances. Each icon paints from back to front,
 * usually body first, then gloss and details, and later fills cover earlier ones. The rectangle
 * passed with a shape has to enclose it, so moving or growing a shape means checking its rectangle
 * as well.
 */
#include "content/Families.hpp"
#include "content/Star.hpp"
#include "engine/assets/Drawing.hpp"
#include "engine/assets/Sdf.hpp"

#include <array>
#include <numbers>

namespace content {

namespace {

using glm::vec2;

// Takes the y of the shape's upper and lower edge, with y growing downwards, so that the whole
// gradient falls on the shape.
const auto gold = [](float top, float bottom) {
    return linearGradient({0, top}, {0, bottom}, hex(0xffe57f), hex(0xf59e00));
};

Image padlock() {
    Canvas c(128, 128);
    // The ring is cut to its upper half at y = 52, and the straight legs stand at 64 - 24 and 64 +
    // 24 with the ring's half width of 7. They start at y = 50, overlapping the arch by 2 so that
    // no gap shows.
    const auto shackle = [](vec2 p) {
        const float arch = sdf::intersect(sdf::ring(p, {64, 50}, 24, 7), p.y - 52);
        return sdf::unite(arch, sdf::unite(sdf::box(p, {40, 60}, {7, 10}), sdf::box(p, {88, 60}, {7, 10})));
    };
    const Look look{hex(0x6b4500), 3.5f, hex(0x000000, 0.35f), {0, 4}, 3};
    drawShape(c, Rect{{30, 18}, {98, 72}}, shackle,
              linearGradient({30, 0}, {98, 0}, hex(0xeceff1), hex(0x90a4ae)), look);
    // Reaches from y = 58 to 114. Drawn after the shackle, it hides the legs' lower ends, which
    // run down to 70.
    const auto body = [](vec2 p) { return sdf::box(p, {64, 86}, {38, 28}, 9); };
    drawShape(c, around({64, 86}, vec2(38, 28)), body, gold(58, 114), look);
    drawGloss(c, around({64, 86}, vec2(38, 28)), body, 86, 4, 0.45f);
    const auto keyhole = [](vec2 p) {
        return sdf::unite(sdf::circle(p, {64, 80}, 7.5f), sdf::box(p, {64, 92}, {3.5f, 9}, 2));
    };
    c.fill(Rect{{54, 70}, {74, 103}}, keyhole, hex(0x4e342e));
    return c.toImage();
}

// The guide arrow, pointing up; the game turns it towards the goal.
Image guideArrow() {
    Canvas c(128, 128);
    const std::array<vec2, 7> corners{vec2{64, 14}, {112, 62}, {84, 62}, {84, 112},
                                      {44, 112},    {44, 62},  {16, 62}};
    // Subtracting 3 grows the arrow by 3 and rounds its outer corners. The bounds below allow for
    // it: the leftmost corner at 16 becomes 13 and the tip at 14 becomes 11.
    const auto shape = [&](vec2 p) { return sdf::polygon(p, corners) - 3; };
    const Rect bounds{{13, 11}, {115, 115}};
    drawShape(c, bounds, shape, linearGradient({0, 14}, {0, 112}, hex(0xfff176), hex(0xff8f00)),
              Look{hex(0x7a3e00), 5, hex(0x000000, 0.35f), {0, 4}, 4});
    drawGloss(c, bounds, shape, 70, 4, 0.5f);
    return c.toImage();
}

Image heart() {
    Canvas c(64, 64);
    // The long lower sides just touch the two circles, so lobes and point join without a kink. The
    // corner at (32, 20) lies under the cleft, where the circles cross near y = 15, and so leaves
    // the notch open.
    const std::array<vec2, 4> point{vec2{9.5f, 29}, {32, 55}, {54.5f, 29}, {32, 20}};
    const auto shape = [&](vec2 p) {
        return sdf::unite(sdf::unite(sdf::circle(p, {21.5f, 23}, 13), sdf::circle(p, {42.5f, 23}, 13)),
                          sdf::polygon(p, point));
    };
    const Rect bounds{{8, 9}, {56, 56}};
    drawShape(c, bounds, shape, linearGradient({0, 10}, {0, 55}, hex(0xff6e6e), hex(0xc62828)),
              Look{hex(0x5e0b0b), 2.5f, hex(0x000000, 0.35f), {0, 2}, 2});
    drawGloss(c, bounds, shape, 34, 3, 0.35f);
    c.fill(
        around({20, 20}, 6),
        [](vec2 p) {
            return sdf::ellipse(p, {20, 20}, {5, 3.5f});
        },
        hex(0xffffff, 0.8f), 1);
    return c.toImage();
}

Image star() {
    Canvas c(64, 64);
    const auto corners = starCorners({32, 34}, 27, 12);
    // The growth of 1.5 takes the tips from 27 to 28.5, which is why the bounds use 29.
    const auto shape = [&](vec2 p) { return sdf::polygon(p, corners) - 1.5f; };
    const Rect bounds = around({32, 34}, 29);
    drawShape(c, bounds, shape, gold(6, 58), Look{hex(0x7a4a00), 2.5f, hex(0x000000, 0.35f), {0, 2}, 2});
    drawGloss(c, bounds, shape, 36, 2, 0.5f);
    return c.toImage();
}

Image coin() {
    Canvas c(64, 64);
    const vec2 centre{32, 31};
    const auto disc = [=](vec2 p) { return sdf::circle(p, centre, 26); };
    drawShape(c, around(centre, 26), disc,
              radialGradient(centre - vec2(8, 9), 40, hex(0xfff3a0), hex(0xe69500)),
              Look{hex(0x7a4a00), 2.5f, hex(0x000000, 0.35f), {0, 2}, 2});
    c.fill(
        around(centre, 22), [=](vec2 p) { return sdf::ring(p, centre, 19.5f, 1.5f); }, hex(0xb36b00, 0.8f));
    // Drawn twice for relief: first dark, then light and shifted by 0.8 up and to the left, which
    // leaves a dark edge at the lower right.
    const auto emblem = starCorners(centre + vec2(0, 1), 12, 5.5f);
    c.fill(
        around(centre, 14), [&](vec2 p) { return sdf::polygon(p, emblem) - 1; }, hex(0xc77800));
    c.fill(
        around(centre, 14), [&](vec2 p) { return sdf::polygon(p - vec2(-0.8f, -0.8f), emblem) - 1; },
        hex(0xffd54f, 0.9f));
    drawGloss(c, around(centre, 26), disc, centre.y, 3, 0.35f);
    return c.toImage();
}

// A whole pizza from above: crust, sauce, melted cheese, pepperoni, basil and the slice cuts.
Image pizza() {
    Canvas c(128, 128);
    const vec2 centre{64, 62};
    const auto crust = [=](vec2 p) { return sdf::circle(p, centre, 55); };
    drawShape(c, around(centre, 55), crust, radialGradient(centre, 56, hex(0xf0b565), hex(0xb8702a)),
              Look{hex(0x5d3210), 3, hex(0x000000, 0.35f), {0, 4}, 4});
    c.fill(
        around(centre, 48), [=](vec2 p) { return sdf::circle(p, centre, 46); }, hex(0xd84315));
    // A circle of radius 43 with a wavy rim, staying between 39 and 47, so the sauce at 46 shows
    // through in the dips. The angle multiples 7 and 13 must stay whole, or the rim would break
    // where atan2 jumps from pi to -pi.
    const auto cheese = [=](vec2 p) {
        const vec2 d = p - centre;
        return glm::length(d) - 43 - 2.5f * std::sin(7 * std::atan2(d.y, d.x)) -
               1.5f * std::sin(13 * std::atan2(d.y, d.x));
    };
    c.fill(around(centre, 48), cheese,
           radialGradient(centre - vec2(10, 12), 60, hex(0xffe98a), hex(0xffb300)));
    // Offsets from the pizza's centre, as for the basil below.
    const std::array<vec2, 8> pepperoni{vec2{-22, -18}, {12, -28}, {28, -4}, {-6, 2},
                                        {-26, 16},      {8, 26},   {30, 22}, {-4, -24}};
    for (vec2 at : pepperoni) {
        const vec2 p0 = centre + at;
        // A slightly larger, half-transparent disc under each slice gives it a dark rim.
        c.fill(
            around(p0, 9), [=](vec2 p) { return sdf::circle(p, p0, 7.5f); }, hex(0x5e1212, 0.5f), 1.2f);
        c.fill(
            around(p0, 8), [=](vec2 p) { return sdf::circle(p, p0, 7); },
            radialGradient(p0 - vec2(2, 2), 9, hex(0xe53935), hex(0xa31515)));
    }
    const std::array<vec2, 4> basil{vec2{-10, -12}, {20, 10}, {-18, 32}, {22, -18}};
    for (vec2 at : basil) {
        const vec2 p0 = centre + at;
        c.fill(
            around(p0, 6),
            [=](vec2 p) {
                return sdf::ellipse(sdf::rotated(p, p0, 0.6f), p0, {5, 2.5f});
            },
            hex(0x2e7d32));
    }
    // Four full diameters, 45 degrees apart, make eight slices. They reach 47 from the centre,
    // just past the sauce, so the crust stays uncut; coming last, they also run across the
    // toppings.
    for (int i = 0; i < 4; ++i) {
        const float a = float(i) * std::numbers::pi_v<float> / 4;
        const vec2 d = 47.0f * vec2(std::cos(a), std::sin(a));
        c.fill(
            around(centre, 48), [=](vec2 p) { return sdf::capsule(p, centre - d, centre + d, 0.8f); },
            hex(0x8a4a12, 0.55f));
    }
    return c.toImage();
}

} // namespace

// Registers the drawing functions without running them. Some names differ from their functions:
// heart() is found as "lifeIcon", padlock() as "lock" and guideArrow() as "arrow".
void addIconImages(Makers<Image>& out) {
    out.emplace_back("lock", padlock);
    out.emplace_back("arrow", guideArrow);
    out.emplace_back("lifeIcon", heart);
    out.emplace_back("star", star);
    out.emplace_back("coin", coin);
    out.emplace_back("pizza", pizza);
}

} // namespace content
