/*
 * Paints the house adverts into an ImGui draw list. It asks HouseAds for the same layout that
 * pointer handling uses, so what is drawn and what can be hit agree, and ScreenSpace converts the
 * rectangles for ImGui. Banners go first, then the interstitial's backdrop, picture and close
 * button, each over the one before.
 */
#include "engine/gui/HouseAdDrawer.hpp"

#include "engine/gui/HouseAds.hpp"
#include "engine/gui/ScreenSpace.hpp"
#include "engine/render/TextureCache.hpp"

#include <cstdint>

namespace engine::gui {
namespace {

ImTextureID textureId(render::TextureCache& textures, const char* name) {
    return reinterpret_cast<ImTextureID>(static_cast<std::intptr_t>(textures.texture(name)));
}

void drawCloseButton(const ScreenSpace& space, const engine::Rect& r, bool held, ImDrawList& list) {
    const ImVec2 min = space.topLeft(r);
    const ImVec2 max = space.bottomRight(r);
    const ImVec2 centre((min.x + max.x) * 0.5f, (min.y + max.y) * 0.5f);
    const float radius = (max.x - min.x) * 0.5f;
    // All strokes scale with the button. A radius of 50 gives a line of 8, a ring path at 46 whose
    // outer edge meets the disc's edge, and cross arms reaching 21 from the centre.
    const float line = radius * 0.16f;
    list.AddCircleFilled(centre, radius, packColor({0.05f, 0.05f, 0.08f, held ? 0.9f : 0.7f}), 32);
    list.AddCircle(centre, radius - line * 0.5f, packColor({1.0f, 1.0f, 1.0f, 0.9f}), 32, line);
    const float arm = radius * 0.42f;
    const ImU32 white = packColor({1.0f, 1.0f, 1.0f, 1.0f});
    list.AddLine({centre.x - arm, centre.y - arm}, {centre.x + arm, centre.y + arm}, white, line * 1.4f);
    list.AddLine({centre.x - arm, centre.y + arm}, {centre.x + arm, centre.y - arm}, white, line * 1.4f);
}

} // namespace

void drawHouseAds(const HouseAds& ui, const AdService& ads, Vec2 screen, render::TextureCache& textures,
                  ImDrawList& list) {
    const ScreenSpace space = ScreenSpace::current(screen.y);
    const HouseAdLayout layout = HouseAds::layout(ads, screen);
    // Oldest first, so the newest ends up on top, which is also the one hitAt finds first.
    for (const HouseAdLayout::Banner& banner : layout.banners) {
        const bool held = ui.held() == HouseAds::Part::Banner;
        list.AddImage(textureId(textures, HouseAds::kBannerImage), space.topLeft(banner.rect),
                      space.bottomRight(banner.rect), {0, 0}, {1, 1},
                      packColor(held ? Vec4(0.8f, 0.8f, 0.8f, 1.0f) : Vec4(1.0f)));
    }
    if (!layout.interstitial) return;
    // The layout's y runs upwards, so the top left corner is (0, screen.y) and the bottom right
    // (screen.x, 0).
    list.AddRectFilled(space.point({0.0f, screen.y}), space.point({screen.x, 0.0f}),
                       packColor({0.0f, 0.0f, 0.0f, 0.85f}));
    list.AddImage(textureId(textures, HouseAds::kInterstitialImage), space.topLeft(*layout.interstitial),
                  space.bottomRight(*layout.interstitial));
    // The layout sets the close button whenever it sets the interstitial, so it holds a value past
    // the return above.
    drawCloseButton(space, *layout.closeButton, ui.held() == HouseAds::Part::Close, list);
}

} // namespace engine::gui
