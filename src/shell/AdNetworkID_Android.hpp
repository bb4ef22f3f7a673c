#pragma once

#include "engine/core/Schema.hpp"

#include <string>

namespace engine {
class Engine;
}

namespace game {

// The game's registrations with outside services and its store addresses. The
// values ship with the build (config/build-settings.json) and belong to the
// engine context, so every accessor takes it.
class AdNetworkID_Android : public engine::Component {
    HC_COMPONENT(AdNetworkID_Android)
public:
    static const std::string& BANNER_AD_ID(engine::Engine& engine);       // banner ad unit
    static const std::string& INTERSTITIAL_AD_ID(engine::Engine& engine); // interstitial ad unit
    static const std::string& appId(engine::Engine& engine);              // advertising app identifier
    static const std::string& PACKAGE_NAME(engine::Engine& engine);       // Android package name
    static const std::string& MORE_APPS_URL(engine::Engine& engine);      // the maker's developer page
    static const std::string& APP_DETAILS_URL(engine::Engine& engine);    // store app page, ends "?id="
    static constexpr const char* EMAIL_VERSION = "1 , 1.0"; // version text of the feedback mail

    // Writes "Adnetworks Initialized " on Android unless "ad_flag" is 2.
    static void LoadAdNetworks(engine::Engine& engine);
};

} // namespace game
