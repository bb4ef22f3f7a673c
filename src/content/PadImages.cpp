/*
 * Draws the square pictures for the on-screen driving buttons, each a coloured pad with a symbol
 * on top. A constant table pairs an image name and colour with a symbol function, and the
 * registering function turns each row into a maker that paints the pad first and the symbol over
 * it. Symbols are mostly signed distance functions, negative inside, in canvas pixels with y
 * pointing down. Each shape is drawn within a rectangle given beside it, so a change to one
 * usually needs a change to the other.
 */
#include "content/Families.hpp"
#include "engine/assets/Drawing.hpp"
#include "engine/assets/Sdf.hpp"
#include "engine/assets/StrokeFont.hpp"

#include <array>
#include <numbers>

namespace content {

namespace {

using glm::vec2;
constexpr int padSize = 128; // pixels, square
constexpr vec2 mid{64, 64};

// The gradient is fixed to canvas rows 30 to 100, not to a shape, so the symbols that use it are
// shaded alike at the same height.
const auto white = linearGradient({0, 30}, {0, 100}, hex(0xffffff), hex(0xe3e8ee));

void gasPedal(Canvas& c, Rgba base) {
    const auto pedal = [](vec2 p) { return sdf::box(p, {64, 62}, {19, 32}, 9); };
    drawShape(c, around({64, 62}, vec2(19, 32)), pedal, white, padSymbolLook(base));
    // Four grip ribs, 12 pixels apart. The corner radius equals half their height, so the ends are
    // fully round.
    for (float y : {42.0f, 54.0f, 66.0f, 78.0f})
        c.fill(
            around({64, y}, vec2(12, 2.5f)),
            [=](vec2 p) {
                return sdf::box(p, {64, y}, {12, 2.5f}, 2.5f);
            },
            withAlpha(shade(base, 0.7f), 0.8f));
}

void brakePedal(Canvas& c, Rgba base) {
    const auto pedal = [](vec2 p) { return sdf::box(p, {64, 64}, {32, 22}, 9); };
    drawShape(c, around({64, 64}, vec2(32, 22)), pedal, white, padSymbolLook(base));
    for (float x : {42.0f, 53.0f, 64.0f, 75.0f, 86.0f})
        c.fill(
            around({x, 64}, vec2(2.5f, 13)),
            [=](vec2 p) {
                return sdf::box(p, {x, 64}, {2.5f, 13}, 2.5f);
            },
            withAlpha(shade(base, 0.7f), 0.8f));
}

// The parking-brake sign: a P in a circle between two brackets.
void handbrake(Canvas& c, Rgba base) {
    const auto sign = [](vec2 p) {
        // The second term is negative only where x is more than 25 from the centre, so the
        // intersection cuts away the ring's top and bottom and leaves two side arcs. This ring
        // covers radii 34 to 42 and the inner one 22.5 to 31.5, which keeps a 2.5 pixel gap
        // between them.
        const float brackets = sdf::intersect(sdf::ring(p, mid, 38, 4), 25 - std::abs(p.x - 64));
        return sdf::unite(sdf::ring(p, mid, 27, 4.5f), brackets);
    };
    drawShape(c, around(mid, 43), sign, white, padSymbolLook(base));
    TextStyle letter;
    letter.height = 28;
    letter.outline = shade(base, 0.4f);
    letter.outlineWidth = 2.5f;
    drawText(c, "P", mid, letter);
}

void arrow(Canvas& c, Rgba base, bool pointsLeft) {
    std::array<vec2, 7> corners{vec2{30, 64}, {62, 33}, {62, 51}, {97, 51}, {97, 77}, {62, 77}, {62, 95}};
    // The corners describe the left arrow. Mirroring about the middle column sends x to 128 - x,
    // so the tip moves from 30 to 98.
    if (!pointsLeft)
        for (vec2& v : corners)
            v.x = padSize - v.x;
    drawShape(
        c, around(mid, 36), [&](vec2 p) { return sdf::polygon(p, corners) - 3; }, white, padSymbolLook(base));
}

void letter(Canvas& c, Rgba base, const char* text) {
    TextStyle style;
    style.height = 54;
    style.weight = 0.75f;
    style.bottom = hex(0xe3e8ee);
    style.outline = shade(base, 0.4f);
    style.outlineWidth = 4;
    style.shadow = hex(0x000000, 0.3f);
    style.shadowOffset = {0, 3};
    drawText(c, text, mid, style);
}

// A lever on its base plate; `tilt` in radians leans it towards the player's left.
void lever(Canvas& c, Rgba base, float tilt) {
    const vec2 pivot{64, 92};
    // Canvas y grows downwards, so minus the cosine lifts the knob. A tilt of 0 puts it at (64,
    // 38), straight above the pivot; 0.75 puts it near (27.2, 52.5).
    const vec2 tip = pivot + 54.0f * vec2(-std::sin(tilt), -std::cos(tilt));
    const Look look = padSymbolLook(base);
    drawShape(
        c, around({64, 96}, vec2(32, 9)),
        [](vec2 p) {
            return sdf::box(p, {64, 96}, {32, 9}, 6);
        },
        linearGradient({0, 87}, {0, 105}, hex(0xd0d6dc), hex(0x8a949e)), look);
    // glm::min and glm::max put the corners in order wherever the tip lies relative to the pivot;
    // the extra 6 leaves room for the shaft's radius of 5.
    drawShape(
        c, grow(Rect{glm::min(pivot, tip), glm::max(pivot, tip)}, 6),
        [&](vec2 p) { return sdf::capsule(p, pivot, tip, 5); },
        linearGradient(tip - vec2(5, 0), tip + vec2(5, 0), hex(0xf4f6f8), hex(0x9aa4ae)), look);
    drawShape(
        c, around(tip, 16), [&](vec2 p) { return sdf::circle(p, tip, 15); },
        radialGradient(tip - vec2(5, 6), 20, hex(0xff7a6b), hex(0xb71c1c)), look);
    c.fill(
        around(tip - vec2(5, 6), 6), [&](vec2 p) { return sdf::circle(p, tip - vec2(5, 6), 4.5f); },
        hex(0xffffff, 0.7f), 1.5f);
}

void horn(Canvas& c, Rgba base) {
    const std::array<vec2, 4> cone{vec2{42, 57}, {80, 38}, {80, 90}, {42, 71}};
    const auto trumpet = [&](vec2 p) {
        const float body = sdf::unite(sdf::polygon(p, cone) - 2, sdf::box(p, {36, 64}, {9, 8}, 3));
        return sdf::unite(body, sdf::ellipse(p, {81, 64}, {7, 28}));
    };
    const Look look = padSymbolLook(base);
    drawShape(c, Rect{{26, 34}, {90, 94}}, trumpet, white, look);
    for (float r : {18.0f, 30.0f}) {
        const auto wave = [r](vec2 p) {
            // Keeps the part of the ring right of 80 + 0.55 r, an arc reaching about 57 degrees to
            // each side of the horizontal. For r = 18 it starts at x = 89.9, just clear of the
            // bell, which ends at 88.
            return sdf::intersect(sdf::ring(p, {80, 64}, r, 3.5f), 80 + r * 0.55f - p.x);
        };
        drawShape(c, around({80, 64}, r + 5), wave, white, look);
    }
}

// A small cine camera: body, viewfinder bump and lens, scaled about its centre.
void camera(Canvas& c, Rgba base, vec2 at, float scale) {
    // Points are brought into the camera's own units around `at`, and the resulting distance is
    // multiplied back by the scale. Without that last step the distance would not be in pixels and
    // the outline would get the wrong width. `scale` must not be zero.
    const auto body = [=](vec2 p) {
        const vec2 q = (p - at) / scale;
        const float shape = sdf::unite(sdf::box(q, {0, 4}, {28, 18}, 6), sdf::box(q, {-12, -17}, {10, 6}, 3));
        return shape * scale;
    };
    // The outline follows the square root of the scale, so it thins more slowly than the camera
    // shrinks: scale 0.5 gives about 2.5 pixels, not 1.75.
    drawShape(c, around(at, 34 * scale), body, white,
              Look{shade(base, 0.4f), 3.5f * std::sqrt(scale), hex(0, 0.3f), {0, 3}, 2.5f});
    c.fill(
        around(at, 14 * scale), [=](vec2 p) { return sdf::circle(p, at + vec2(0, 4 * scale), 12 * scale); },
        shade(base, 0.5f));
    c.fill(
        around(at, 14 * scale), [=](vec2 p) { return sdf::circle(p, at + vec2(-2, 2) * scale, 5 * scale); },
        hex(0xbfe3ff, 0.9f));
}

void cameraInside(Canvas& c, Rgba base) {
    const vec2 hub{58, 70};
    const auto wheel = [=](vec2 p) {
        float d = sdf::ring(p, hub, 27, 5);
        d = sdf::unite(d, sdf::circle(p, hub, 8));
        d = sdf::unite(d, sdf::capsule(p, hub, hub + vec2(-26, -4), 3.5f));
        d = sdf::unite(d, sdf::capsule(p, hub, hub + vec2(26, -4), 3.5f));
        return sdf::unite(d, sdf::capsule(p, hub, hub + vec2(0, 26), 3.5f));
    };
    drawShape(c, around(hub, 33), wheel, white, padSymbolLook(base));
    camera(c, base, {90, 36}, 0.5f);
}

void cameraOutside(Canvas& c, Rgba base) {
    const std::array<vec2, 4> cabin{vec2{38, 66}, {50, 47}, {76, 47}, {90, 66}};
    const auto car = [&](vec2 p) {
        return sdf::unite(sdf::box(p, {62, 74}, {38, 11}, 7), sdf::polygon(p, cabin) - 3);
    };
    const Look look = padSymbolLook(base);
    drawShape(c, Rect{{22, 42}, {102, 86}}, car, white, look);
    const std::array<vec2, 4> rear{vec2{47, 64}, {54, 52}, {62, 52}, {62, 64}};
    const std::array<vec2, 4> front{vec2{66, 64}, {66, 52}, {74, 52}, {82, 64}};
    // The rectangle encloses both panes. Each polygon grows by 1, which leaves a 2 pixel pillar
    // between x = 63 and 65.
    for (const auto* window : {&rear, &front})
        c.fill(
            Rect{{44, 50}, {84, 66}}, [&](vec2 p) { return sdf::polygon(p, *window) - 1; },
            shade(base, 0.75f));
    for (float x : {42.0f, 82.0f}) {
        drawShape(
            c, around({x, 86}, 11),
            [=](vec2 p) {
                return sdf::circle(p, {x, 86}, 10);
            },
            hex(0x37474f), look);
        c.fill(
            around({x, 86}, 5),
            [=](vec2 p) {
                return sdf::circle(p, {x, 86}, 4);
            },
            hex(0xcfd8dc));
    }
    camera(c, base, {94, 30}, 0.45f);
}

void pauseBars(Canvas& c, Rgba base) {
    for (float x : {50.0f, 78.0f})
        drawShape(
            c, around({x, 64}, vec2(9, 25)),
            [=](vec2 p) {
                return sdf::box(p, {x, 64}, {9, 25}, 4);
            },
            white, padSymbolLook(base));
}

// One row of the pad table. `symbol` is a plain function pointer, so the lambdas in the table may
// not capture anything; a drawing function with extra arguments needs such a wrapper.
struct Pad {
    const char* name;
    std::uint32_t colour;
    void (*symbol)(Canvas&, Rgba);
};

constexpr std::array pads{
    Pad{"race", 0x43a047, gasPedal},
    Pad{"brake", 0xe53935, brakePedal},
    Pad{"handbrake", 0xfb8c00, handbrake},
    Pad{"left", 0x1e88e5, [](Canvas& c, Rgba b) { arrow(c, b, true); }},
    Pad{"right", 0x1e88e5, [](Canvas& c, Rgba b) { arrow(c, b, false); }},
    Pad{"gearForward", 0x00897b, [](Canvas& c, Rgba b) { letter(c, b, "D"); }},
    Pad{"gearReverse", 0xd81b60, [](Canvas& c, Rgba b) { letter(c, b, "R"); }},
    Pad{"joyForward", 0x546e7a, [](Canvas& c, Rgba b) { lever(c, b, 0); }},
    Pad{"joyReverse", 0x546e7a, [](Canvas& c, Rgba b) { lever(c, b, 0.75f); }},
    Pad{"horn", 0x00acc1, horn},
    Pad{"cameraInside", 0x5c6bc0, cameraInside},
    Pad{"cameraOutside", 0x5c6bc0, cameraOutside},
    Pad{"pause", 0xffa000, pauseBars},
};

} // namespace

void addPadImages(Makers<Image>& out) {
    // The makers hold a reference to their row, which stays valid after this returns because
    // `pads` has static storage. A table local to the function would leave them dangling.
    for (const Pad& pad : pads)
        out.emplace_back(pad.name, [&pad] {
            Canvas canvas(padSize, padSize);
            drawPad(canvas, hex(pad.colour));
            pad.symbol(canvas, hex(pad.colour));
            return canvas.toImage();
        });
}

} // namespace content
