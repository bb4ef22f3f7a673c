/*
 * Drives the advert script's static functions against the test engine's ad service and reads the
 * results from the log, the service's counts and the script's static handles. A request stays
 * pending until the service is updated by its fill delay; only then does the loaded or failed
 * event reach the script, which logs it. Log lines add up over a test, so later counts include
 * earlier events.
 */
#include "../engine/core/TestEngine.hpp"

#include "shell/MobileAdsScript.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace game {
namespace {

class AdvertsTest : public ::testing::Test {
protected:
    // The handles are static and outlive a test, so they are cleared on both sides to keep one
    // test's adverts out of the next.
    void SetUp() override { engine::componentType<MobileAdsScript>().resetToAppStart(); }
    void TearDown() override { engine::componentType<MobileAdsScript>().resetToAppStart(); }

    engine::AdService& ads() { return t.services.ads(); }
    long count(const std::string& line) const {
        return std::count(t.log.lines().begin(), t.log.lines().end(), line);
    }
    // Advances the service by the whole default delay in one step, enough for every request made
    // so far to load or fail.
    void fill() { ads().update(engine::AdService::kDefaultFillDelay); }

    engine::testing::TestEngine t;
};

TEST_F(AdvertsTest, BannerEventsReachTheirHandlersAndARequestReplacesTheBanner) {
    MobileAdsScript::RequestBanner(t.engine);
    const engine::BannerHandle first = MobileAdsScript::bannerView;
    MobileAdsScript::RequestBanner(t.engine);
    EXPECT_EQ(ads().bannerCount(), 1u);
    EXPECT_NE(MobileAdsScript::bannerView, first);
    fill();
    // One event for two requests: the replaced banner was dropped before its fill and never
    // reports.
    EXPECT_EQ(count("HandleAdLoaded event received"), 1);
    const auto shown = ads().shownBanners();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].unitId, t.services.settings().bannerAdUnitId);
    EXPECT_EQ(shown[0].size.width, engine::kStandardBannerSize.width);
    EXPECT_EQ(shown[0].position, engine::AdPosition::TopLeft);

    ads().click(MobileAdsScript::bannerView);
    EXPECT_EQ(count("HandleAdOpened event received"), 1);
    EXPECT_EQ(count("HandleAdLeftApplication event received"), 1);

    MobileAdsScript::destroyBannerr(t.engine);
    EXPECT_EQ(ads().bannerCount(), 0u);
}

TEST_F(AdvertsTest, InterstitialShowsOnceWhenLoadedAndReportsEveryEvent) {
    MobileAdsScript::RequestInterstitial(t.engine);
    MobileAdsScript::ShowInterstitial(t.engine);
    EXPECT_EQ(count("Interstitial is not ready yet"), 1);

    fill();
    EXPECT_EQ(count("HandleInterstitialLoaded event received"), 1);
    MobileAdsScript::ShowInterstitial(t.engine);
    EXPECT_EQ(count("HandleInterstitialOpened event received"), 1);
    ads().click(MobileAdsScript::interstitial);
    EXPECT_EQ(count("HandleInterstitialLeftApplication event received"), 1);
    ads().close(MobileAdsScript::interstitial);
    EXPECT_EQ(count("HandleInterstitialClosed event received"), 1);

    // A closed interstitial is not replaced until the next request.
    MobileAdsScript::ShowInterstitial(t.engine);
    // The 2 includes the line logged before the fill; the closed interstitial adds the second.
    EXPECT_EQ(count("Interstitial is not ready yet"), 2);
    MobileAdsScript::RequestInterstitial(t.engine);
    // The new request takes the place of the closed interstitial, so the service holds one and not
    // two.
    EXPECT_EQ(ads().interstitialCount(), 1u);
}

TEST_F(AdvertsTest, FailuresCarryThePlatformMessage) {
    ads().setFill(false);
    MobileAdsScript::RequestBanner(t.engine);
    MobileAdsScript::RequestInterstitial(t.engine);
    fill();
    EXPECT_EQ(count("HandleFailedToReceiveAd event received with message: No fill"), 1);
    EXPECT_EQ(count("HandleInterstitialFailedToLoad event received with message: No fill"), 1);
}

TEST_F(AdvertsTest, AppStartForgetsTheHandles) {
    MobileAdsScript::RequestBanner(t.engine);
    MobileAdsScript::RequestInterstitial(t.engine);
    engine::componentType<MobileAdsScript>().resetToAppStart();
    EXPECT_FALSE(MobileAdsScript::bannerView);
    EXPECT_FALSE(MobileAdsScript::interstitial);
}

} // namespace
} // namespace game
