#pragma once

#include "engine/core/Schema.hpp"
#include "engine/platform/AdService.hpp"

#include <string>

namespace engine {
class Engine;
class Log;
} // namespace engine

namespace game {

// The banner and the interstitial advert. The handles are class-wide: they survive
// scene loads, so there is one banner and one interstitial at a time.
class MobileAdsScript : public engine::Component {
    HC_COMPONENT(MobileAdsScript)
public:
    static engine::BannerHandle bannerView;         // the current banner, or empty
    static engine::InterstitialHandle interstitial; // the current interstitial, or empty

    // Replaces the banner with a new one at the top left and loads it.
    static void RequestBanner(engine::Engine& engine);
    static void destroyBannerr(engine::Engine& engine);
    // Replaces the interstitial (loaded or not) with a new one and loads it.
    static void RequestInterstitial(engine::Engine& engine);
    // Shows the interstitial if it has loaded; otherwise only says so in the log.
    static void ShowInterstitial(engine::Engine& engine);

    // Advert events: each writes its line to the log and does nothing else.
    static void HandleAdLoaded(engine::Log& log);
    static void HandleAdFailedToLoad(engine::Log& log, const std::string& message);
    static void HandleAdOpened(engine::Log& log);
    static void HandleAdClosed(engine::Log& log);
    static void HandleAdLeftApplication(engine::Log& log);
    static void HandleInterstitialLoaded(engine::Log& log);
    static void HandleInterstitialFailedToLoad(engine::Log& log, const std::string& message);
    static void HandleInterstitialOpened(engine::Log& log);
    static void HandleInterstitialClosed(engine::Log& log);
    static void HandleInterstitialLeftApplication(engine::Log& log);
};

} // namespace game
