#include "content/surfaces/Surfaces.hpp"
#include "engine/assets/Pattern.hpp"
#include "engine/assets/Sdf.hpp"
#include "engine/assets/StrokeFont.hpp"

namespace content {
namespace {

using glm::vec2;

// The pizza van's side: cream paint with the shop's green and red bands along the foot,
// "PIZZA" in big red letters and a slice beside them. The model lays it the right way
// round on both sides, so the slice rides at the front on the right and at the back on
// the left.
Image pizzaLivery() {
    constexpr int width = 512, height = 256;
    Canvas c(width, height);
    const auto all = [](vec2) { return -1.0f; };
    c.fill({{0, 0}, {float(width), float(height)}}, all, hex(0xf4efe2));
    c.fill({{0, 178}, {float(width), 192}}, all, hex(0x2e8b3e));
    c.fill({{0, 192}, {float(width), float(height)}}, all, hex(0xc8281e));
    TextStyle letters;
    letters.height = 92;
    letters.weight = 0.8f;
    letters.top = hex(0xe2362a);
    letters.bottom = hex(0xb01e16);
    letters.outline = hex(0x5a1510);
    letters.outlineWidth = 4;
    letters.shadow = hex(0x000000, 0.25f);
    letters.shadowOffset = {0, 5};
    drawText(c, "PIZZA", {228, 100}, letters);
    // A slice of pizza: crust along the top, cheese, three pepperoni.
    const vec2 a{420, 50}, b{488, 50}, tip{454, 150};
    const auto slice = [=](vec2 p) {
        const vec2 e0 = b - a, e1 = tip - b, e2 = a - tip;
        const auto side = [](vec2 q, vec2 o, vec2 e) { return (q.x - o.x) * e.y - (q.y - o.y) * e.x; };
        const float d = std::max({side(p, a, e0), side(p, b, e1), side(p, tip, e2)});
        return d / 60.0f;
    };
    c.fill({{410, 40}, {498, 160}}, [&](vec2 p) { return slice(p) - 2.0f; }, hex(0x7a3b12));
    c.fill({{410, 40}, {498, 160}}, slice, hex(0xf6c343));
    c.fill({{412, 40}, {496, 60}}, [&](vec2 p) { return std::max(slice(p) - 2.0f, sdf::box(p, {454, 48}, {40, 8})); },
           hex(0xd9923e));
    for (const vec2 spot : {vec2(440, 78), vec2(468, 86), vec2(452, 112)})
        c.fill(around(spot, 10), [=](vec2 p) { return sdf::circle(p, spot, 8); }, hex(0xb3261e));
    return c.toImage();
}

// The roof sign's panel: "PIZZA" in cream on red, in a yellow border.
Image pizzaSign() {
    constexpr int width = 256, height = 96;
    Canvas c(width, height);
    const auto all = [](vec2) { return -1.0f; };
    c.fill({{0, 0}, {float(width), float(height)}}, all, hex(0xf2b632));
    c.fill({{8, 8}, {float(width) - 8, float(height) - 8}}, [=](vec2 p) { return sdf::box(p, {128, 48}, {118, 38}, 8); },
           hex(0xc8281e));
    TextStyle letters;
    letters.height = 52;
    letters.weight = 0.8f;
    letters.top = hex(0xfff6dc);
    letters.bottom = hex(0xf3dfae);
    drawText(c, "PIZZA", {128, 48}, letters);
    return c.toImage();
}

} // namespace

void addSignSurfaces(Makers<Image>& out) {
    out.emplace_back("surface/livery_pizza", pizzaLivery);
    out.emplace_back("surface/sign_pizza", pizzaSign);
}

} // namespace content
