/*
 * Takes a banner and an interstitial through the same path: a request destroys the advert held
 * before, creates a new one, subscribes its events and starts its load. The handles are static, so
 * every caller acts on the same two adverts. Events come back through small lambdas that pass the
 * engine's log to the handlers. An interstitial has to be requested ahead of time, because
 * ShowInterstitial shows one only when its load has finished.
 */
#include "shell/MobileAdsScript.hpp"

#include "engine/core/Engine.hpp"
#include "engine/platform/Log.hpp"
#include "engine/platform/PlatformServices.hpp"
#include "shell/AdNetworkID_Android.hpp"

namespace game {

engine::BannerHandle MobileAdsScript::bannerView;
engine::InterstitialHandle MobileAdsScript::interstitial;

namespace {
// The log outlives the advert service, and a destroyed advert drops its callbacks,
// so the subscriptions may hold the log by reference.
engine::AdEvents bannerEvents(engine::Log& log) {
    // The entries are matched by position: loaded, failed, opened, closed, left application.
    // Swapping two callbacks that take no message would still compile, and the wrong event would
    // be logged.
    return {[&log] { MobileAdsScript::HandleAdLoaded(log); },
            [&log](const std::string& m) { MobileAdsScript::HandleAdFailedToLoad(log, m); },
            [&log] { MobileAdsScript::HandleAdOpened(log); },
            [&log] { MobileAdsScript::HandleAdClosed(log); },
            [&log] { MobileAdsScript::HandleAdLeftApplication(log); }};
}

engine::AdEvents interstitialEvents(engine::Log& log) {
    return {[&log] { MobileAdsScript::HandleInterstitialLoaded(log); },
            [&log](const std::string& m) { MobileAdsScript::HandleInterstitialFailedToLoad(log, m); },
            [&log] { MobileAdsScript::HandleInterstitialOpened(log); },
            [&log] { MobileAdsScript::HandleInterstitialClosed(log); },
            [&log] { MobileAdsScript::HandleInterstitialLeftApplication(log); }};
}

// Scenes and scenarios reach the handlers with the engine; the events hand them the log.
template <void (*Handler)(engine::Log&)> void withLog(engine::Engine& e) { Handler(e.log()); }
// Overload for the handlers that take a message. A handler given as template argument fits only
// one of the two templates, so withLog<&HandleAdFailedToLoad> picks this one and
// withLog<&HandleAdOpened> the other.
template <void (*Handler)(engine::Log&, const std::string&)> void withLog(engine::Engine& e, std::string message) {
    Handler(e.log(), message);
}
} // namespace

void MobileAdsScript::describe(engine::Schema<MobileAdsScript>& s) {
    // Empties both handles at app start, since statics would otherwise keep their values from an
    // earlier start in the same process. The adverts themselves are not destroyed here.
    s.onAppStart([] {
         bannerView = {};
         interstitial = {};
     })
        .classOperation("RequestBanner", &MobileAdsScript::RequestBanner)
        .classOperation("destroyBannerr", &MobileAdsScript::destroyBannerr)
        .classOperation("RequestInterstitial", &MobileAdsScript::RequestInterstitial)
        .classOperation("ShowInterstitial", &MobileAdsScript::ShowInterstitial)
        .classOperation("HandleAdLoaded", &withLog<&HandleAdLoaded>)
        .classOperation("HandleAdFailedToLoad", &withLog<&HandleAdFailedToLoad>)
        .classOperation("HandleAdOpened", &withLog<&HandleAdOpened>)
        .classOperation("HandleAdClosed", &withLog<&HandleAdClosed>)
        .classOperation("HandleAdLeftApplication", &withLog<&HandleAdLeftApplication>)
        .classOperation("HandleInterstitialLoaded", &withLog<&HandleInterstitialLoaded>)
        .classOperation("HandleInterstitialFailedToLoad", &withLog<&HandleInterstitialFailedToLoad>)
        .classOperation("HandleInterstitialOpened", &withLog<&HandleInterstitialOpened>)
        .classOperation("HandleInterstitialClosed", &withLog<&HandleInterstitialClosed>)
        .classOperation("HandleInterstitialLeftApplication", &withLog<&HandleInterstitialLeftApplication>);
}

void MobileAdsScript::RequestBanner(engine::Engine& engine) {
    engine::AdService& ads = engine.services().ads();
    // Has to come before the assignment below, which overwrites the handle to the old banner.
    if (bannerView) ads.destroy(bannerView);
    bannerView = ads.createBanner(AdNetworkID_Android::BANNER_AD_ID(engine), engine::kStandardBannerSize,
                                  engine::AdPosition::TopLeft);
    // Subscribed before the load starts, so that an early loaded or failed event already finds its
    // callbacks.
    ads.subscribe(bannerView, bannerEvents(engine.log()));
    ads.load(bannerView);
}

void MobileAdsScript::destroyBannerr(engine::Engine& engine) {
    // With an empty handle this does nothing, so it may be called before a banner was requested.
    if (bannerView) engine.services().ads().destroy(bannerView);
}

void MobileAdsScript::RequestInterstitial(engine::Engine& engine) {
    engine::AdService& ads = engine.services().ads();
    // Same order as for the banner: destroy, create, subscribe, load.
    if (interstitial) ads.destroy(interstitial);
    interstitial = ads.createInterstitial(AdNetworkID_Android::INTERSTITIAL_AD_ID(engine));
    ads.subscribe(interstitial, interstitialEvents(engine.log()));
    ads.load(interstitial);
}

void MobileAdsScript::ShowInterstitial(engine::Engine& engine) {
    engine::AdService& ads = engine.services().ads();
    // The handle is tested first, so isLoaded is asked only about an interstitial that was
    // requested. No request, a load still running and a failed load all end in the same log line,
    // and nothing is queued to be shown later.
    if (interstitial && ads.isLoaded(interstitial)) ads.show(interstitial);
    else engine.log().write("Interstitial is not ready yet");
}

void MobileAdsScript::HandleAdLoaded(engine::Log& log) { log.write("HandleAdLoaded event received"); }
void MobileAdsScript::HandleAdFailedToLoad(engine::Log& log, const std::string& message) {
    // The logged name differs from the handler's, so search the log for HandleFailedToReceiveAd.
    log.write("HandleFailedToReceiveAd event received with message: " + message);
}
void MobileAdsScript::HandleAdOpened(engine::Log& log) { log.write("HandleAdOpened event received"); }
void MobileAdsScript::HandleAdClosed(engine::Log& log) { log.write("HandleAdClosed event received"); }
void MobileAdsScript::HandleAdLeftApplication(engine::Log& log) { log.write("HandleAdLeftApplication event received"); }

void MobileAdsScript::HandleInterstitialLoaded(engine::Log& log) {
    log.write("HandleInterstitialLoaded event received");
}
void MobileAdsScript::HandleInterstitialFailedToLoad(engine::Log& log, const std::string& message) {
    log.write("HandleInterstitialFailedToLoad event received with message: " + message);
}
void MobileAdsScript::HandleInterstitialOpened(engine::Log& log) {
    log.write("HandleInterstitialOpened event received");
}
void MobileAdsScript::HandleInterstitialClosed(engine::Log& log) {
    log.write("HandleInterstitialClosed event received");
}
void MobileAdsScript::HandleInterstitialLeftApplication(engine::Log& log) {
    log.write("HandleInterstitialLeftApplication event received");
}

} // namespace game
