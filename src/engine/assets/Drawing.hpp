#pragma once

// The cartoon look shared by the built-in pictures: a soft drop shadow, a dark outline, a gradient body and
// a glossy highlight, each built from one signed-distance shape.

#include "engine/assets/Canvas.hpp"

#include <glm/vec2.hpp>

namespace engine::assets {

struct Look {
    Rgba outline = hex(0x000000, 0); // transparent for none
    float outlineWidth = 0;          // pixels
    Rgba shadow = hex(0x000000, 0);  // transparent for none
    glm::vec2 shadowOffset{0, 3};    // pixels
    float shadowSoft = 3;            // blur half-width, pixels
};

template <class Distance, class Paint>
void drawShape(Canvas& canvas, Rect bounds, const Distance& distance, const Paint& paint, const Look& look) {
    const float reach = look.outlineWidth;
    if (look.shadow.a > 0)
        canvas.fill(
            grow(moved(bounds, look.shadowOffset), reach),
            [&](glm::vec2 p) { return distance(p - look.shadowOffset) - reach; }, look.shadow,
            look.shadowSoft);
    if (look.outline.a > 0 && reach > 0)
        canvas.fill(
            grow(bounds, reach), [&](glm::vec2 p) { return distance(p) - reach; }, look.outline);
    canvas.fill(bounds, distance, paint);
}

// A white sheen over the upper part of a shape, fading out towards `fadeY`, kept `inset` pixels inside it.
template <class Distance>
void drawGloss(Canvas& canvas, Rect bounds, const Distance& distance, float fadeY, float inset,
               float strength = 0.45f) {
    const float top = bounds.min.y;
    canvas.fill(
        bounds, [&](glm::vec2 p) { return distance(p) + inset; },
        [&](glm::vec2 p) {
            const float t = std::clamp((p.y - top) / std::max(1.0f, fadeY - top), 0.0f, 1.0f);
            return hex(0xffffff, strength * (1 - t) * (1 - t));
        });
}

// The rounded, glossy square every on-screen pad is drawn on, filling a square canvas.
void drawPad(Canvas& canvas, Rgba base);
// A symbol on a pad: white with a dark rim and a small shadow.
Look padSymbolLook(Rgba base);

} // namespace engine::assets
