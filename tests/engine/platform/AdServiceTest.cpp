/*
 * Tests AdService without a network or a real clock: each test requests adverts, moves time
 * forward with update() and compares the recorded events. update() takes the current time rather
 * than a step, and a request falls due one second after load() unless the delay has been changed.
 * The helpers spy() and requestInterstitial() create, subscribe and load in that order, so that no
 * event is missed. Interstitials have to be shown and closed, while a banner appears as soon as it
 * has loaded.
 */
#include "engine/platform/AdService.hpp"

#include <gtest/gtest.h>

namespace engine {
namespace {

using Events = std::vector<std::string>;

// Records every event of one advert as "name" or "failed: message", prefixed by a label.
AdEvents spy(Events& events, const std::string& label) {
    // The callbacks are matched to AdEvents by position. Four of them take no arguments, so
    // swapping two would still compile but log the wrong names. The label is copied, while the
    // list is held by reference and must outlive any call.
    return AdEvents{
        [&events, label] { events.push_back(label + " loaded"); },
        [&events, label](const std::string& message) { events.push_back(label + " failed: " + message); },
        [&events, label] { events.push_back(label + " opening"); },
        [&events, label] { events.push_back(label + " closed"); },
        [&events, label] { events.push_back(label + " left"); },
    };
}

InterstitialHandle requestInterstitial(AdService& ads, Events& events, const std::string& label) {
    const InterstitialHandle handle = ads.createInterstitial("ca-app-pub-1111222233334444/8888999900");
    ads.subscribe(handle, spy(events, label));
    ads.load(handle);
    return handle;
}

TEST(AdService, ARequestFillsAfterTheDelayOfRealTime) {
    AdService ads;
    Events events;
    // Starts the clock at 10 to show that the delay counts from the request: it is due at 11.0,
    // and 10.99 is still too early.
    ads.update(10.0);
    const auto interstitial = requestInterstitial(ads, events, "A");
    ads.update(10.99);
    EXPECT_TRUE(events.empty());
    EXPECT_FALSE(ads.isLoaded(interstitial));
    ads.update(11.0);
    EXPECT_EQ(events, (Events{"A loaded"}));
    EXPECT_TRUE(ads.isLoaded(interstitial));
    ads.update(20.0);
    EXPECT_EQ(events.size(), 1u); // answered once
}

TEST(AdService, DelayAndFillApplyToLaterRequestsOnly) {
    AdService ads;
    Events events;
    const auto early = requestInterstitial(ads, events, "early");
    // Changed while the first request is waiting. That one keeps its fill and its 1 s delay, while
    // the next falls due at 2.5 and fails.
    ads.setFill(false);
    ads.setFillDelay(2.5);
    const auto late = requestInterstitial(ads, events, "late");
    ads.update(1.0);
    EXPECT_EQ(events, (Events{"early loaded"}));
    ads.update(2.4);
    EXPECT_EQ(events.size(), 1u);
    ads.update(2.5);
    EXPECT_EQ(events, (Events{"early loaded", "late failed: No fill"}));
    EXPECT_TRUE(ads.isLoaded(early));
    EXPECT_FALSE(ads.isLoaded(late));
}

TEST(AdService, WithFillOffShowingDoesNothing) {
    AdService ads(false);
    Events events;
    const auto interstitial = requestInterstitial(ads, events, "A");
    ads.update(1.0);
    // The request has failed, so there is nothing to show: no event is raised and nothing counts
    // as showing.
    ads.show(interstitial);
    EXPECT_EQ(events, (Events{"A failed: No fill"}));
    EXPECT_FALSE(ads.showingInterstitial());
}

TEST(AdService, ResultsArriveInTheOrderTheyFallDue) {
    AdService ads;
    Events events;
    ads.setFillDelay(2.0);
    requestInterstitial(ads, events, "slow");
    // The second request is made at 0.5 and falls due at 1.5, before the first at 2.0. One jump to
    // 5.0 passes both, so the events must be sorted by due time and not by request order.
    ads.update(0.5);
    ads.setFillDelay(1.0);
    requestInterstitial(ads, events, "quick");
    ads.update(5.0);
    EXPECT_EQ(events, (Events{"quick loaded", "slow loaded"}));
}

TEST(AdService, AnInterstitialShowsOnceAndTheUiClosesIt) {
    AdService ads;
    Events events;
    const auto interstitial = requestInterstitial(ads, events, "A");
    ads.show(interstitial); // not loaded yet
    EXPECT_TRUE(events.empty());
    ads.update(1.0);
    ads.show(interstitial);
    EXPECT_EQ(ads.showingInterstitial(), interstitial);
    // Showing uses the advert up, so it no longer counts as loaded even while it is on screen.
    EXPECT_FALSE(ads.isLoaded(interstitial));
    ads.click(interstitial);
    EXPECT_EQ(ads.showingInterstitial(), interstitial); // stays until closed
    ads.close(interstitial);
    EXPECT_FALSE(ads.showingInterstitial());
    // Neither call may add an event, because the advert has been used and was not loaded again.
    ads.show(interstitial);
    ads.close(interstitial);
    EXPECT_EQ(events, (Events{"A loaded", "A opening", "A left", "A closed"}));
}

TEST(AdService, ANewInterstitialReplacesTheOldOne) {
    AdService ads;
    Events events;
    // As the dialogs request one: destroy the current one, then create and load anew.
    auto current = requestInterstitial(ads, events, "first");
    ads.update(0.5);
    // Destroyed at 0.5 with its answer due at 1.0, so "first loaded" must never arrive. The second
    // request falls due at 1.5.
    ads.destroy(current);
    current = requestInterstitial(ads, events, "second");
    ads.update(1.6);
    EXPECT_EQ(events, (Events{"second loaded"}));
    ads.destroy(current);
    current = requestInterstitial(ads, events, "third");
    // The advert just destroyed was loaded, but its replacement starts empty and is due at 1.6 + 1
    // = 2.6.
    EXPECT_FALSE(ads.isLoaded(current));
    ads.update(2.6);
    EXPECT_EQ(events, (Events{"second loaded", "third loaded"}));
    EXPECT_EQ(ads.interstitialCount(), 1u);
}

TEST(AdService, DestroyedAdvertsRaiseNothing) {
    AdService ads;
    Events events;
    const auto loading = requestInterstitial(ads, events, "loading");
    const auto showing = requestInterstitial(ads, events, "showing");
    const auto banner =
        ads.createBanner("ca-app-pub-1111222233334444/5555666677", kStandardBannerSize, AdPosition::TopLeft);
    ads.subscribe(banner, spy(events, "banner"));
    ads.load(banner);
    // All three requests fill here. After show() one interstitial is on screen, the other is
    // loaded but unseen and the banner is visible, so destroy() is tried in three states.
    ads.update(1.0);
    ads.show(showing);
    // Dropping the events so far lets the final check cover only what happens after the adverts
    // are destroyed.
    events.clear();

    ads.destroy(loading);
    ads.destroy(showing);
    ads.destroy(banner);
    ads.update(5.0);
    // Old handles may still be held by callers, so each call on one must be ignored instead of
    // failing or reviving the advert.
    for (const auto handle : {loading, showing}) {
        ads.load(handle);
        ads.show(handle);
        ads.click(handle);
        ads.close(handle);
        EXPECT_FALSE(ads.isLoaded(handle));
    }
    ads.load(banner);
    ads.click(banner);
    ads.update(10.0);
    EXPECT_TRUE(events.empty());
    EXPECT_FALSE(ads.showingInterstitial());
    EXPECT_TRUE(ads.shownBanners().empty());
    EXPECT_EQ(ads.bannerCount() + ads.interstitialCount(), 0u);
}

TEST(AdService, ACallbackMayReplaceItsOwnAdvert) {
    AdService ads;
    Events events;
    InterstitialHandle current = ads.createInterstitial("ca-app-pub-1111222233334444/8888999900");
    AdEvents replaceOnFailure;
    // Runs inside update() and destroys the very advert whose event is being delivered, then adds
    // another. The service must therefore not depend on that advert, or on its list staying
    // unchanged, once the callback has run.
    replaceOnFailure.failedToLoad = [&](const std::string& message) {
        events.push_back("failed: " + message);
        ads.destroy(current);
        // Has to come before the new request, which would otherwise fail as well.
        ads.setFill(true);
        current = requestInterstitial(ads, events, "retry");
    };
    ads.subscribe(current, replaceOnFailure);
    // Set after the advert was created but before load(), so it is load() that fixes whether a
    // request fills.
    ads.setFill(false);
    ads.load(current);
    ads.update(1.0);
    // The retry was made at 1.0 and falls due at 2.0, so it cannot be answered by the same update
    // that reported the failure.
    ads.update(2.0);
    EXPECT_EQ(events, (Events{"failed: No fill", "retry loaded"}));
    EXPECT_TRUE(ads.isLoaded(current));
}

TEST(AdService, ABannerShowsAtTheTopLeftOnceLoaded) {
    AdService ads;
    Events events;
    ads.initialize("ca-app-pub-1111222233334444~1212121212");
    EXPECT_EQ(ads.appId(), "ca-app-pub-1111222233334444~1212121212");
    const auto banner =
        ads.createBanner("ca-app-pub-1111222233334444/5555666677", kStandardBannerSize, AdPosition::TopLeft);
    ads.subscribe(banner, spy(events, "banner"));
    ads.load(banner);
    // A banner that is still loading takes up no place on screen.
    EXPECT_TRUE(ads.shownBanners().empty());
    ads.update(1.0);
    const auto shown = ads.shownBanners();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].handle, banner);
    EXPECT_EQ(shown[0].unitId, "ca-app-pub-1111222233334444/5555666677");
    EXPECT_EQ(shown[0].size.width, 320);
    EXPECT_EQ(shown[0].size.height, 50);
    EXPECT_EQ(shown[0].position, AdPosition::TopLeft);
    // Clicking a banner raises both "opening" and "left", whereas an interstitial has raised
    // "opening" when it was shown.
    ads.click(banner);
    EXPECT_EQ(events, (Events{"banner loaded", "banner opening", "banner left"}));
    ads.destroy(banner);
    EXPECT_TRUE(ads.shownBanners().empty());
}

TEST(AdService, ANewRunForgetsEveryAdvertButKeepsTheFillSettings) {
    AdService ads;
    Events events;
    ads.initialize("ca-app-pub-1111222233334444~1212121212");
    ads.setFill(false);
    ads.setFillDelay(3.0);
    const auto old = requestInterstitial(ads, events, "old");
    // The old request is still pending. The update to 10.0 below would answer it if it had
    // survived, so the single "new" event proves that it was dropped.
    ads.forgetAdverts();
    EXPECT_EQ(ads.appId(), "");
    EXPECT_EQ(ads.interstitialCount(), 0u);
    requestInterstitial(ads, events, "new");
    ads.update(10.0);
    // Fill was switched off before the reset and not touched since, so this failure shows that the
    // setting was kept.
    EXPECT_EQ(events, (Events{"new failed: No fill"}));
    EXPECT_FALSE(ads.isLoaded(old));
}

TEST(AdService, UnsubscribedEventsAreSkipped) {
    AdService ads;
    const auto interstitial = ads.createInterstitial("ca-app-pub-1111222233334444/8888999900");
    // Walks an advert through its whole life with no subscriber, so raising an event must cope
    // with there being no callback.
    ads.load(interstitial);
    ads.update(1.0);
    ads.show(interstitial);
    ads.click(interstitial);
    ads.close(interstitial);
    EXPECT_FALSE(ads.showingInterstitial());
}

} // namespace
} // namespace engine
