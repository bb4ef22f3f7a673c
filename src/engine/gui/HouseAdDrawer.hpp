#pragma once

#include "engine/core/Math.hpp"

struct ImDrawList;

namespace engine {
class AdService;
}
namespace engine::render {
class TextureCache;
}

namespace engine::gui {

class HouseAds;

// Draws the shown banners at the top left and a showing interstitial over the whole
// screen (a dimmed backdrop, the picture, its close button). Call last in the GUI
// frame: adverts lie over everything the game draws.
void drawHouseAds(const HouseAds& ui, const AdService& ads, Vec2 screen, render::TextureCache& textures,
                  ImDrawList& list);

} // namespace engine::gui
