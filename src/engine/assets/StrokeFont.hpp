#pragma once

#include "engine/assets/Canvas.hpp"

#include <string_view>

namespace engine::assets {

// Bold rounded capitals for the words on buttons, pads and adverts, drawn as strokes so they scale cleanly.
// Knows A-Z, 0-9, space and ! ? . , - ' : $.
struct TextStyle {
    float height = 20;               // cap height, pixels
    float weight = 0.62f;            // stroke half-width as a fraction of a sixth of the cap height
    Rgba top = hex(0xffffff);        // fill colour at the top of the letters
    Rgba bottom = hex(0xffffff);     // fill colour at the baseline
    Rgba outline = hex(0x000000, 0); // outline colour; transparent for none
    float outlineWidth = 0;          // pixels
    Rgba shadow = hex(0x000000, 0);  // drop shadow colour; transparent for none
    glm::vec2 shadowOffset{0, 2};    // pixels
    float shadowSoft = 1.5f;         // shadow blur half-width, pixels
};

float textWidth(std::string_view text, const TextStyle& style); // pixels, outline included
// Draws `text` on one line centred on `centre`.
void drawText(Canvas& canvas, std::string_view text, glm::vec2 centre, const TextStyle& style);

} // namespace engine::assets
