/*
 * Paints the stretchable dialog and button backgrounds, the two parts of the on-screen joystick
 * and a plain tile, and registers a maker for each by name. Every picture is built by layering
 * distance shapes on its own canvas, except the tile, which is filled directly. For the
 * stretchable ones, the border handed to the final conversion has to enclose the rounded corners,
 * so radius, position and border must be changed together.
 */
#include "content/Families.hpp"
#include "engine/assets/Drawing.hpp"
#include "engine/assets/Sdf.hpp"

#include <array>

namespace content {

namespace {

using glm::vec2;

// Dialog background, drawn for 9-slice stretching: the corners and the outline lie inside `border`.
Image panel() {
    constexpr int size = 192, border = 48;
    Canvas c(size, size);
    const vec2 centre{96, 94};
    const vec2 half{86, 86};
    // The box starts at x = 10 and its corner radius is 30, so the curve ends at x = 40, inside
    // the 48 pixel border.
    const auto shape = [=](vec2 p) { return sdf::box(p, centre, half, 30); };
    drawShape(c, around(centre, half), shape, linearGradient({0, 8}, {0, 180}, hex(0xfffaf0), hex(0xf3e2bd)),
              Look{hex(0x1d3557), 5, hex(0x000000, 0.35f), {0, 4}, 3});
    c.fill(
        around(centre, half), [&](vec2 p) { return std::abs(shape(p) + 8) - 1.2f; }, hex(0xd9b878, 0.8f));
    return c.toImage(border);
}

// A wide rounded button for 9-slice stretching; `pressed` sinks the face onto its lip and darkens it. The
// corners keep within `border` so that the middle rows and columns stay straight at any stretch.
Image button(bool pressed) {
    constexpr int width = 192, height = 80, border = 36;
    Canvas c(width, height);
    const vec2 half{88, 32};
    // Raised, the face covers rows 3 to 67 over a lip at 9 to 73. Pressed, it moves down by 6 to
    // exactly where the lip was, so no lip is drawn.
    const vec2 face{96, pressed ? 41.0f : 35.0f};
    const auto shape = [=](vec2 p) { return sdf::box(p, face, half, 22); };
    const Rect bounds = around(face, half);
    const Rgba outline = hex(0x7c2d12);
    if (!pressed)
        drawShape(
            c, moved(bounds, {0, 6}), [=](vec2 p) { return shape(p - vec2(0, 6)); }, hex(0xc2410c),
            Look{outline, 3, hex(0x000000, 0.3f), {0, 2}, 2});
    const Rgba top = pressed ? hex(0xf59e0b) : hex(0xffc46b);
    const Rgba bottom = pressed ? hex(0xd9480f) : hex(0xf57c00);
    // The raised face gets a fully transparent shadow, since the lip beneath it already casts one.
    drawShape(c, bounds, shape, linearGradient(bounds.min, {bounds.min.x, bounds.max.y}, top, bottom),
              Look{outline, 3, hex(0x000000, pressed ? 0.25f : 0.0f), {0, 1}, 2});
    if (pressed) // an inner shadow along the top edge: the face sits below the rim
        c.fill(bounds, shape,
               linearGradient(bounds.min, bounds.min + vec2(0, 14), hex(0x7c2d12, 0.4f), hex(0x7c2d12, 0)));
    else
        drawGloss(c, bounds, shape, face.y, 4, 0.5f);
    return c.toImage(border);
}

Image joystickBase() {
    constexpr int size = 200;
    Canvas c(size, size);
    const vec2 centre{100, 100};
    c.fill(
        around(centre, 96), [=](vec2 p) { return sdf::circle(p, centre, 94); }, hex(0x000000, 0.25f), 4);
    c.fill(
        around(centre, 90), [=](vec2 p) { return sdf::circle(p, centre, 88); },
        radialGradient(centre, 90, hex(0x1b2a3a, 0.35f), hex(0x0d1b2a, 0.6f)));
    c.fill(
        around(centre, 92), [=](vec2 p) { return sdf::ring(p, centre, 87, 2.5f); }, hex(0xffffff, 0.75f));
    c.fill(
        around(centre, 62), [=](vec2 p) { return sdf::ring(p, centre, 58, 1.2f); }, hex(0xffffff, 0.25f));
    for (int i = 0; i < 4; ++i) {
        const vec2 dir = std::array{vec2{0, -1}, vec2{1, 0}, vec2{0, 1}, vec2{-1, 0}}[std::size_t(i)];
        // A quarter turn of `dir`. For the upward arrow, dir = (0, -1) gives side = (1, 0), with
        // the tip at (100, 20) and the base corners at (111, 34) and (89, 34), between the two
        // rings.
        const vec2 side{-dir.y, dir.x};
        const std::array<vec2, 3> chevron{centre + dir * 80.0f, centre + dir * 66.0f + side * 11.0f,
                                          centre + dir * 66.0f - side * 11.0f};
        c.fill(
            around(centre + dir * 73.0f, 14), [&](vec2 p) { return sdf::polygon(p, chevron) - 1.5f; },
            hex(0xffffff, 0.8f));
    }
    return c.toImage();
}

Image joystickKnob() {
    constexpr int size = 100;
    Canvas c(size, size);
    // Two pixels above the middle, which leaves more room below for the shadow's offset of 4.
    const vec2 centre{50, 48};
    const auto knob = [=](vec2 p) { return sdf::circle(p, centre, 40); };
    drawShape(c, around(centre, 40), knob,
              radialGradient(centre - vec2(12, 14), 62, hex(0xffffff), hex(0x90a4ae)),
              Look{hex(0x37474f), 3, hex(0x000000, 0.4f), {0, 4}, 3});
    c.fill(
        around(centre, 30), [=](vec2 p) { return sdf::ring(p, centre, 26, 1.5f); }, hex(0x607d8b, 0.5f));
    c.fill(
        around(centre - vec2(13, 15), 12),
        [=](vec2 p) {
            return sdf::ellipse(p, centre - vec2(13, 15), {10, 6});
        },
        hex(0xffffff, 0.7f), 2);
    return c.toImage();
}

// Plain white, tinted into the minimap's roads, fields and fences.
Image mapTile() {
    // Four bytes for each of 16 pixels, all 255: multiplying white by a tint gives the tint
    // itself.
    return Image{4, 4, std::vector<std::uint8_t>(4 * 4 * 4, 255), 0};
}

} // namespace

void addWidgetImages(Makers<Image>& out) {
    out.emplace_back("panel", panel);
    out.emplace_back("mapTile", mapTile);
    out.emplace_back("button", [] { return button(false); });
    out.emplace_back("buttonPressed", [] { return button(true); });
    out.emplace_back("joystickBase", joystickBase);
    out.emplace_back("joystickKnob", joystickKnob);
}

} // namespace content
