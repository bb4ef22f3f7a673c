#pragma once

#include "engine/assets/Canvas.hpp"

namespace content {

// Paint scheme of the cartoon delivery van seen from the side.
struct VanLivery {
    engine::assets::Rgba body;   // cargo box and cab
    engine::assets::Rgba stripe; // the band along the side
    const char* word;            // painted on the side, capitals
    bool tacoSign;               // a taco on the roof instead of a pizza
};

// Draws the van facing right with its wheels standing on `ground` (the point below the van's middle); at
// scale 1 it is about 200 pixels long and 140 high with its roof sign.
void drawVan(engine::assets::Canvas& canvas, glm::vec2 ground, float scale, const VanLivery& livery);

} // namespace content
