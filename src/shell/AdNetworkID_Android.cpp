/*
 * Gives the shell code read access to ad ids, package name and store addresses, all taken from the
 * engine's build settings, and logs a line when ad loading is asked for.
 */
#include "shell/AdNetworkID_Android.hpp"

#include "engine/core/Engine.hpp"
#include "engine/platform/Log.hpp"
#include "engine/platform/PlatformServices.hpp"
#include "engine/platform/PreferenceStore.hpp"

namespace game {

namespace {
// The accessors below pass on references into these settings, so a caller must not keep one beyond
// the engine's lifetime.
const engine::BuildSettings& settings(engine::Engine& engine) { return engine.services().settings(); }
} // namespace

void AdNetworkID_Android::describe(engine::Schema<AdNetworkID_Android>& s) {
    s.classOperation("LoadAdNetworks", &AdNetworkID_Android::LoadAdNetworks);
}

const std::string& AdNetworkID_Android::BANNER_AD_ID(engine::Engine& e) { return settings(e).bannerAdUnitId; }
const std::string& AdNetworkID_Android::INTERSTITIAL_AD_ID(engine::Engine& e) {
    return settings(e).interstitialAdUnitId;
}
const std::string& AdNetworkID_Android::appId(engine::Engine& e) { return settings(e).appId; }
const std::string& AdNetworkID_Android::PACKAGE_NAME(engine::Engine& e) { return settings(e).packageName; }
const std::string& AdNetworkID_Android::MORE_APPS_URL(engine::Engine& e) { return settings(e).moreAppsUrl; }
const std::string& AdNetworkID_Android::APP_DETAILS_URL(engine::Engine& e) { return settings(e).appDetailsUrl; }

// The log line is the whole effect: no ad id is read here. Both conditions must hold for it to be
// written.
void AdNetworkID_Android::LoadAdNetworks(engine::Engine& engine) {
    if (engine.prefs().getInt("ad_flag") != 2 && engine.platform() == engine::Platform::Android)
        engine.log().write("Adnetworks Initialized ");
}

} // namespace game
