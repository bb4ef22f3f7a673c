/*
 * Draws a side view of a delivery van onto a canvas at a chosen place and size. Shapes are written
 * in van units, and a view object converts their centres, rectangles and distances to pixels.
 * Values that bypass the view, such as gradient radii, outline widths and text height, have to be
 * scaled by hand. Painting runs from back to front: ground shadow, roof sign, body, details,
 * lettering, wheels.
 */
#include "content/VanDrawing.hpp"

#include "engine/assets/Drawing.hpp"
#include "engine/assets/Sdf.hpp"
#include "engine/assets/StrokeFont.hpp"

#include <array>

namespace content {

using namespace engine::assets;

namespace {

using glm::vec2;

// Shapes are laid out in van units (1 unit = 1 pixel at scale 1, origin on the ground, y down) and drawn
// through this view, which turns a shape in units into one in canvas pixels.
struct View {
    vec2 ground;
    float scale;

    vec2 toCanvas(vec2 unit) const { return ground + unit * scale; }
    Rect rect(vec2 centre, vec2 half) const { return around(toCanvas(centre), half * scale); }
    template <class Shape> auto shape(Shape s) const {
        // The point is divided by the scale to ask the shape in van units, and the answer is
        // multiplied back so that it is a distance in pixels. Copying both the shape and the view
        // lets the result outlive them. A scale of 0 would divide by zero.
        return [=, *this](vec2 p) { return s((p - ground) / scale) * scale; };
    }
};

constexpr float wheelRadius = 22;
constexpr std::array<vec2, 5> cab{vec2{50, -22}, {50, -88}, {74, -88}, {100, -56}, {100, -22}};
constexpr std::array<vec2, 4> window{vec2{60, -80}, {72, -80}, {90, -58}, {60, -58}};

void roofSign(Canvas& c, const View& v, bool taco, const Look& look) {
    const vec2 at{-20, -122};
    // The post spans y -112 to -96; its foot is covered later by the body, whose top is at -98.
    drawShape(c, v.rect({-20, -104}, {4, 8}), v.shape([](vec2 q) {
        return sdf::box(q, {-20, -104}, {3, 8});
    }),
              hex(0x607d8b), look);
    if (taco) {
        const auto shell = [=](vec2 q) {
            // Cuts off whatever lies lower than y = -114, which leaves the upper half of a disc,
            // flat side down.
            return sdf::intersect(sdf::circle(q, at + vec2(0, 8), 26), q.y - at.y - 8);
        };
        drawShape(c, v.rect(at + vec2(0, -6), {28, 22}), v.shape([=](vec2 q) {
            // The sine ripples the radius between 19.5 and 24.5. This half disc ends 2 units lower
            // than the shell, so once the shell is filled over it just a green strip remains along
            // the bottom.
            const float lettuce = sdf::intersect(
                sdf::circle(q, at + vec2(0, 10), 22 + 2.5f * std::sin(q.x * 0.7f)), q.y - at.y - 10);
            return sdf::unite(shell(q), lettuce);
        }),
                  hex(0x66bb6a), look);
        c.fill(v.rect(at, {28, 24}), v.shape(shell),
               linearGradient(v.toCanvas(at - vec2(0, 18)), v.toCanvas(at + vec2(0, 8)), hex(0xffe082),
                              hex(0xf9a825)));
        for (float x : {-12.0f, 0.0f, 12.0f})
            c.fill(v.rect(at + vec2(x, -6), {4, 4}),
                   v.shape([=](vec2 q) { return sdf::circle(q, at + vec2(x, -4), 3); }), hex(0xe53935));
        return;
    }
    drawShape(c, v.rect(at, {22, 22}), v.shape([=](vec2 q) { return sdf::circle(q, at, 20); }), hex(0xe9a04e),
              look);
    c.fill(v.rect(at, {18, 18}), v.shape([=](vec2 q) { return sdf::circle(q, at, 15.5f); }),
           radialGradient(v.toCanvas(at - vec2(4, 5)), 20 * v.scale, hex(0xffe98a), hex(0xffb300)));
    for (vec2 d : {vec2{-7, -5}, vec2{6, -7}, vec2{-3, 7}, vec2{8, 5}})
        c.fill(v.rect(at + d, {5, 5}), v.shape([=](vec2 q) { return sdf::circle(q, at + d, 3.8f); }),
               hex(0xd32f2f));
}

void wheel(Canvas& c, const View& v, float x, const Look& look) {
    // Raised by its own radius, so the tyre touches the ground at y = 0.
    const vec2 hub{x, -wheelRadius};
    drawShape(c, v.rect(hub, vec2(wheelRadius)),
              v.shape([=](vec2 q) { return sdf::circle(q, hub, wheelRadius); }), hex(0x263238), look);
    c.fill(v.rect(hub, vec2(12)), v.shape([=](vec2 q) { return sdf::circle(q, hub, 11); }),
           radialGradient(v.toCanvas(hub - vec2(3)), 14 * v.scale, hex(0xeceff1), hex(0x90a4ae)));
    c.fill(v.rect(hub, vec2(5)), v.shape([=](vec2 q) { return sdf::circle(q, hub, 4); }), hex(0x546e7a));
}

} // namespace

void drawVan(Canvas& c, vec2 ground, float scale, const VanLivery& livery) {
    const View v{ground, scale};
    // Outlines grow with the square root of the scale: at scale 4 the line is 6 pixels wide, not
    // 12. The shadow colour here is transparent, as the ellipse below serves as the van's shadow.
    const Look look{hex(0x1a1a2e), 3 * std::sqrt(scale), hex(0, 0), {0, 0}, 0};

    c.fill(v.rect({0, 0}, {110, 10}), v.shape([](vec2 q) {
        return sdf::ellipse(q, {0, -2}, {108, 8});
    }),
           hex(0x000000, 0.3f), 4 * scale);
    roofSign(c, v, livery.tacoSign, look);

    const auto cargo = [](vec2 q) { return sdf::box(q, {-22, -60}, {76, 38}, 10); };
    const auto front = [](vec2 q) { return sdf::polygon(q, cab) - 6; };
    const Rgba light = shade(livery.body, 1.2f), dark = shade(livery.body, 0.8f);
    const auto bodyPaint = linearGradient(v.toCanvas({0, -98}), v.toCanvas({0, -22}), light, dark);
    // Cargo box and cab are united before drawing, so no outline runs between them; a thin line
    // further down marks the join at x = 54.
    drawShape(c, v.rect({0, -60}, {106, 44}), v.shape([=](vec2 q) { return sdf::unite(cargo(q), front(q)); }),
              bodyPaint, look);
    c.fill(v.rect({-22, -40}, {76, 6}), v.shape([](vec2 q) {
        return sdf::box(q, {-22, -40}, {76, 5});
    }),
           livery.stripe);
    c.fill(v.rect({75, -69}, {16, 12}), v.shape([](vec2 q) { return sdf::polygon(q, window) - 2; }),
           linearGradient(v.toCanvas({60, -80}), v.toCanvas({90, -58}), hex(0xe1f5fe), hex(0x64b5f6)));
    c.fill(v.rect({54, -55}, {2, 33}), v.shape([](vec2 q) {
        return sdf::box(q, {54, -55}, {0.8f, 30});
    }),
           shade(livery.body, 0.55f));
    c.fill(v.rect({96, -38}, {5, 5}), v.shape([](vec2 q) {
        return sdf::circle(q, {96, -38}, 4);
    }),
           hex(0xfff59d));
    c.fill(v.rect({-97, -44}, {3, 7}), v.shape([](vec2 q) {
        return sdf::box(q, {-96, -44}, {2, 6}, 1);
    }),
           hex(0xff1744));
    drawGloss(c, v.rect({0, -60}, {106, 44}), v.shape([=](vec2 q) { return sdf::unite(cargo(q), front(q)); }),
              v.toCanvas({0, -70}).y, 4 * scale, 0.3f);

    TextStyle word;
    word.height = 20 * scale;
    word.bottom = hex(0xfff8e1);
    word.outline = shade(livery.body, 0.45f);
    word.outlineWidth = 2.5f * scale;
    drawText(c, livery.word, v.toCanvas({-22, -66}), word);

    // The wheels come last because they overlap the body's lower edge.
    wheel(c, v, -62, look);
    wheel(c, v, 70, look);
}

} // namespace content
