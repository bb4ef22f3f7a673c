/*
 * Draws the shared pad background and supplies the look for symbols placed on it. Sizes in drawPad
 * are fractions of the canvas width or height, so the pad scales with its canvas, while the symbol
 * look uses fixed pixels.
 */
#include "engine/assets/Drawing.hpp"

#include "engine/assets/Sdf.hpp"

namespace engine::assets {

void drawPad(Canvas& canvas, Rgba base) {
    const glm::vec2 size = canvas.size();
    const glm::vec2 centre = size * 0.5f;
    const float corner = size.x * 0.2f;
    const glm::vec2 half = size * 0.5f - glm::vec2(size.x * 0.07f);
    const Rect bounds = around(centre, half);
    const auto body = [&](glm::vec2 p) { return sdf::box(p, centre, half, corner); };
    drawShape(
        canvas, bounds, body,
        linearGradient(bounds.min, {bounds.min.x, bounds.max.y}, shade(base, 1.25f), shade(base, 0.8f)),
        Look{shade(base, 0.45f), size.x * 0.025f, hex(0x000000, 0.4f), {0, size.y * 0.03f}, size.x * 0.03f});
    // A lighter inner rim reads as a raised, pressable face.
    const float rim = size.x * 0.035f;
    // Taking the absolute value of the shifted distance turns the solid body into a ring. On a 100
    // pixel canvas it is centred 3.5 pixels inside the edge and 1.6 pixels wide.
    canvas.fill(
        bounds, [&](glm::vec2 p) { return std::abs(body(p) + rim) - size.x * 0.008f; },
        withAlpha(shade(base, 1.5f), 0.5f));
    drawGloss(canvas, bounds, body, centre.y, rim * 1.6f, 0.35f);
}

Look padSymbolLook(Rgba base) {
    return Look{shade(base, 0.4f), 3.5f, hex(0x000000, 0.3f), {0, 3}, 2.5f};
}

} // namespace engine::assets
