#pragma once

#include "engine/core/Math.hpp"
#include "engine/input/InputFrame.hpp"
#include "engine/platform/AdService.hpp"

#include <optional>
#include <vector>

namespace engine {
class PlatformServices;
}

namespace engine::gui {

// Where the desktop's house adverts sit: screen pixels, origin at the bottom left,
// as the input has them.
struct HouseAdLayout {
    struct Banner {
        BannerHandle handle;
        engine::Rect rect;
    };
    std::vector<Banner> banners;              // shown banners, oldest first (drawn in that order)
    std::optional<engine::Rect> interstitial; // the showing interstitial's picture, letterboxed
    std::optional<engine::Rect> closeButton;  // its close button, over the picture's top right
};

// The house adverts as the player meets them: laid out from what the advert service
// shows, and answering the pointer before the game sees it. A press and release on a
// banner or on the interstitial's picture is a click (the advert raises leaving the
// application and the maker's more-apps page opens); on the close button it closes
// the interstitial, as does the back key. While an interstitial covers the screen
// the game gets no input at all, as on a phone.
class HouseAds {
  public:
    static constexpr const char* kBannerImage = "houseAd";           // catalog picture of a banner
    static constexpr const char* kInterstitialImage = "houseAdFull"; // and of the interstitial
    static constexpr Vec2 kInterstitialSize{800.0f, 480.0f};         // the picture's design size
    static constexpr float kCloseSize = 44.0f;                       // close button side (design pixels)
    static constexpr float kCloseInset = 14.0f; // from the picture's top and right edges (design pixels)

    enum class Part { None, Banner, Advert, Close };

    static HouseAdLayout layout(const AdService& ads, Vec2 screen);
    // Call with each frame's input before the frame runs; takes out what the adverts used.
    void handle(PlatformServices& services, InputFrame& input, Vec2 screen);
    // What the pointer holds down now, for a pressed look.
    Part held() const { return held_; }

  private:
    struct Hit {
        Part part = Part::None;
        BannerHandle banner;
    };
    static Hit hitAt(const HouseAdLayout& layout, Vec2 point);
    static void act(PlatformServices& services, const Hit& hit);

    Part held_ = Part::None;
    BannerHandle heldBanner_;
    std::optional<int> heldFinger_; // the touch that holds a banner; none for the mouse
};

} // namespace engine::gui
