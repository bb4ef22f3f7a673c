/*
 * Places the house adverts on the screen and answers the pointer for them. Each frame, handle()
 * lays out what the advert service shows, remembers what a press landed on, and acts when the
 * release lands on the same thing. It then takes the used input out of the frame, so it has to run
 * before the game reads it. The hold lives in held_, heldBanner_ and heldFinger_ between frames.
 */
#include "engine/gui/HouseAds.hpp"

#include "engine/components/UiLayout.hpp"
#include "engine/platform/PlatformServices.hpp"

#include <algorithm>

namespace engine::gui {
namespace {

// The primary pointer as the game reads it: the first touch, else the mouse.
struct Pointer {
    Vec2 position{0.0f};
    bool pressed = false;
    bool released = false;
    std::optional<int> finger;
};

Pointer pointerOf(const InputFrame& input) {
    if (!input.touches.empty()) {
        const Touch& t = input.touches.front();
        // A canceled touch also counts as released, so it cannot leave an advert held.
        return {t.position, t.phase == TouchPhase::Began,
                t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled, t.fingerId};
    }
    return {input.mousePosition, input.mousePressed, input.mouseReleased, std::nullopt};
}

bool contains(const std::vector<std::string>& keys, std::string_view key) {
    return std::find(keys.begin(), keys.end(), key) != keys.end();
}

} // namespace

HouseAdLayout HouseAds::layout(const AdService& ads, Vec2 screen) {
    const float scale = uiScale(screen, 1.0f);
    HouseAdLayout out;
    for (const BannerView& view : ads.shownBanners()) {
        // Top left is the only place the game asks for.
        const Vec2 size =
            Vec2(static_cast<float>(view.size.width), static_cast<float>(view.size.height)) * scale;
        // With y running upwards, the rectangle starts at its lower edge: a banner 50 high on a
        // screen of 720 spans 670 to 720.
        out.banners.push_back({view.handle, {0.0f, screen.y - size.y, size.x, size.y}});
    }
    if (ads.showingInterstitial()) {
        // The smaller ratio keeps the whole picture visible. A 1600 by 1200 screen gives min(2,
        // 2.5) = 2, so the picture is 1600 by 960 with bars of 120 above and below; the close
        // button is 88 wide with its lower left corner at (1484, 964).
        const float fit = std::min(screen.x / kInterstitialSize.x, screen.y / kInterstitialSize.y);
        const Vec2 size = kInterstitialSize * fit;
        const engine::Rect picture{(screen.x - size.x) * 0.5f, (screen.y - size.y) * 0.5f, size.x, size.y};
        const float side = kCloseSize * fit;
        const float inset = kCloseInset * fit;
        out.interstitial = picture;
        out.closeButton = engine::Rect{picture.x + picture.width - inset - side,
                                       picture.y + picture.height - inset - side, side, side};
    }
    return out;
}

HouseAds::Hit HouseAds::hitAt(const HouseAdLayout& layout, Vec2 p) {
    // The interstitial covers everything, banners included.
    if (layout.interstitial) {
        // Tested before the picture, because the button lies inside it and would otherwise count
        // as a click on the advert.
        if (layout.closeButton->contains(p)) return {Part::Close, {}};
        if (layout.interstitial->contains(p)) return {Part::Advert, {}};
        // Beside the picture nothing is hit, not even a banner under the backdrop.
        return {};
    }
    // The newest banner lies on top.
    for (auto it = layout.banners.rbegin(); it != layout.banners.rend(); ++it)
        if (it->rect.contains(p)) return {Part::Banner, it->handle};
    return {};
}

void HouseAds::act(PlatformServices& services, const Hit& hit) {
    AdService& ads = services.ads();
    const std::optional<InterstitialHandle> showing = ads.showingInterstitial();
    switch (hit.part) {
    case Part::Close:
        if (showing) ads.close(*showing);
        break;
    case Part::Advert:
        if (!showing) break;
        ads.click(*showing);
        services.urlOpener().open(services.settings().moreAppsUrl);
        break;
    case Part::Banner:
        ads.click(hit.banner);
        services.urlOpener().open(services.settings().moreAppsUrl);
        break;
    case Part::None:
        break;
    }
}

void HouseAds::handle(PlatformServices& services, InputFrame& input, Vec2 screen) {
    const HouseAdLayout now = layout(services.ads(), screen);
    // Taken before anything is acted on, so the release that closes the interstitial is still kept
    // from the game in this frame.
    const bool covered = now.interstitial.has_value();
    const Pointer pointer = pointerOf(input);

    // The press comes before the release, so a tap that starts and ends within one frame still
    // counts.
    if (pointer.pressed) {
        const Hit hit = hitAt(now, pointer.position);
        held_ = hit.part;
        heldBanner_ = hit.banner;
        heldFinger_ = pointer.finger;
    }
    // Read after the press and before the release clears held_, so both the first and the last
    // frame of a hold are withheld from the game.
    const bool wasHeld = held_ != Part::None;
    if (wasHeld && pointer.released) {
        const Hit hit = hitAt(now, pointer.position);
        const Hit held{held_, heldBanner_};
        held_ = Part::None;
        heldBanner_ = {};
        // The handle is compared too, so sliding from one banner to another is no click. For the
        // other parts both handles are default ones.
        if (hit.part == held.part && hit.banner == held.banner) act(services, held);
    }

    if (covered) {
        // Must be read before the input is replaced below.
        const bool back = contains(input.keysReleased, "escape");
        const Vec2 mouse = input.mousePosition;
        input = InputFrame{};
        input.mousePosition = mouse;
        if (back) {
            // Asked again, since a release on the close button may have closed it a moment ago.
            if (const auto showing = services.ads().showingInterstitial()) services.ads().close(*showing);
            held_ = Part::None;
        }
        return;
    }
    if (!wasHeld) return;
    // A press that began on a banner is the advert's, up to its release.
    if (heldFinger_) {
        // Only the holding finger is removed: with fingers 3 and 5 down and 3 on a banner, the
        // game still sees 5.
        std::erase_if(input.touches, [&](const Touch& t) { return t.fingerId == *heldFinger_; });
    } else {
        input.mousePressed = input.mouseHeld = input.mouseReleased = false;
    }
}

} // namespace engine::gui
