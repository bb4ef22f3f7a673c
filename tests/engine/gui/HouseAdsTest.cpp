// The house adverts as the player meets them: where they sit, what a press and release
// on them does, and what input the game is left with.

#include "engine/gui/HouseAds.hpp"

#include "engine/platform/Log.hpp"
#include "engine/platform/PlatformServices.hpp"

#include <gtest/gtest.h>

namespace engine::gui {
namespace {

using Events = std::vector<std::string>;

// The callbacks are matched by position: loaded, failed, opening, closed, left. They hold a
// reference to the list, which has to live for as long as they can be called.
AdEvents spy(Events& events) {
    return {[&] { events.push_back("loaded"); },
            [&](const std::string& m) { events.push_back("failed " + m); },
            [&] { events.push_back("opening"); }, [&] { events.push_back("closed"); },
            [&] { events.push_back("left"); }};
}

// A press frame also counts as held and a release frame does not, so a click takes two frames.
InputFrame mouse(Vec2 at, bool pressed, bool released) {
    InputFrame f;
    f.mousePosition = at;
    f.mousePressed = pressed;
    f.mouseHeld = pressed;
    f.mouseReleased = released;
    return f;
}

Touch touch(int id, Vec2 at, TouchPhase phase) {
    Touch t;
    t.fingerId = id;
    t.position = at;
    t.phase = phase;
    return t;
}

// Each test gets fresh services and a fresh HouseAds, with time moved by hand. Input goes through
// ui.handle, which edits the frame in place, so what is left in the frame afterwards is what the
// game would see.
class HouseAdsTest : public ::testing::Test {
  protected:
    static constexpr Vec2 kScreen{1600.0f, 960.0f}; // twice the design screen

    // Lets the real time of a fill pass.
    void fillRequests() {
        // The service is given the running time, not a step, so now keeps adding up and a request
        // loaded later in the same test still gets its full delay.
        now += AdService::kDefaultFillDelay;
        services.ads().update(now);
    }
    void showBanner() {
        banner = services.ads().createBanner("unit", kStandardBannerSize, AdPosition::TopLeft);
        // Subscribing comes before loading so that "loaded" is recorded.
        services.ads().subscribe(banner, spy(bannerEvents));
        services.ads().load(banner);
        fillRequests();
    }
    void showInterstitial() {
        interstitial = services.ads().createInterstitial("unit");
        services.ads().subscribe(interstitial, spy(interstitialEvents));
        services.ads().load(interstitial);
        fillRequests();
        // Showing has to wait until the request is filled. It records "opening", so the list then
        // holds "loaded", "opening".
        services.ads().show(interstitial);
    }
    // Press and release at a point; returns the input the game got on the release.
    InputFrame click(Vec2 at) {
        // Both halves go through the same ui, which remembers between frames what the press landed
        // on.
        InputFrame down = mouse(at, true, false);
        ui.handle(services, down, kScreen);
        InputFrame up = mouse(at, false, true);
        ui.handle(services, up, kScreen);
        return up;
    }
    // The cast throws std::bad_cast if the services were built with another kind of opener, so a
    // test cannot quietly check the wrong one.
    const RecordingUrlOpener& urls() { return dynamic_cast<const RecordingUrlOpener&>(services.urlOpener()); }

    // Declared before services, whose constructor takes it; members are built in this order and
    // destroyed in reverse.
    Log log;
    PlatformServices services{
        BuildSettings::load(std::string(HC_SOURCE_DIR) + "/" + BuildSettings::kShippedFile), log};
    HouseAds ui;
    double now = 0.0; // real time (s)
    BannerHandle banner;
    InterstitialHandle interstitial;
    Events bannerEvents, interstitialEvents;
};

TEST_F(HouseAdsTest, TheBannerSitsTopLeftAtItsDesignSizeScaled) {
    showBanner();
    const HouseAdLayout layout = HouseAds::layout(services.ads(), kScreen);
    ASSERT_EQ(layout.banners.size(), 1u);
    // The design size of 320 x 50 doubles to 640 x 100. The y axis runs upwards here, so a banner
    // at the top spans y 860 to 960 and its far edge equals the screen height.
    const Rect r = layout.banners[0].rect;
    EXPECT_EQ(r.x, 0.0f);
    EXPECT_EQ(r.width, 640.0f);
    EXPECT_EQ(r.height, 100.0f);
    EXPECT_EQ(r.y + r.height, kScreen.y);
    EXPECT_FALSE(layout.interstitial);
}

TEST_F(HouseAdsTest, ABannerClickLeavesForTheMoreAppsPageAndTheGameNeverSeesIt) {
    showBanner();
    // (100, 900) lies inside the banner's 0 to 640 by 860 to 960. The press is taken from the game
    // and held, but the click counts on the release.
    InputFrame down = mouse({100, 900}, true, false);
    ui.handle(services, down, kScreen);
    EXPECT_FALSE(down.mousePressed);
    EXPECT_EQ(ui.held(), HouseAds::Part::Banner);
    InputFrame up = mouse({100, 900}, false, true);
    ui.handle(services, up, kScreen);
    EXPECT_FALSE(up.mouseReleased);
    // Leaving for the page gives "opening" and "left" but no "closed", since the banner stays
    // where it is.
    EXPECT_EQ(bannerEvents, (Events{"loaded", "opening", "left"}));
    EXPECT_EQ(urls().lastUrl(), services.settings().moreAppsUrl);
}

TEST_F(HouseAdsTest, PressesElsewhereAndDragsOffTheBannerAreNotClicks) {
    showBanner();
    // A press in the game is the game's, even when it comes up on the banner.
    InputFrame down = mouse({800, 400}, true, false);
    ui.handle(services, down, kScreen);
    EXPECT_TRUE(down.mousePressed);
    // Where the press began decides who owns the release, so the banner must not swallow this one;
    // the game would be left with a press that never ends.
    InputFrame up = mouse({100, 900}, false, true);
    ui.handle(services, up, kScreen);
    EXPECT_TRUE(up.mouseReleased);
    // A press on the banner dragged off and let go is nobody's click.
    InputFrame onBanner = mouse({100, 900}, true, false);
    ui.handle(services, onBanner, kScreen);
    InputFrame away = mouse({800, 400}, false, true);
    ui.handle(services, away, kScreen);
    // The game never saw this press, so its release is withheld too, even though it comes up over
    // the game.
    EXPECT_FALSE(away.mouseReleased);
    EXPECT_EQ(bannerEvents, (Events{"loaded"}));
    EXPECT_TRUE(urls().opened().empty());
}

TEST_F(HouseAdsTest, AFingerOnTheBannerIsTakenOutAndOtherFingersStay) {
    showBanner();
    InputFrame frame;
    // Fingers are followed by id, so one can be on the banner while another plays.
    frame.touches = {touch(0, {100, 900}, TouchPhase::Began), touch(1, {800, 400}, TouchPhase::Began)};
    ui.handle(services, frame, kScreen);
    ASSERT_EQ(frame.touches.size(), 1u);
    EXPECT_EQ(frame.touches[0].fingerId, 1);
    InputFrame lift;
    // The lift has to be recognised as finger 0's, which the banner took when it began. It counts
    // as the click and leaves the frame, while finger 1 stays.
    lift.touches = {touch(0, {100, 900}, TouchPhase::Ended), touch(1, {800, 400}, TouchPhase::Stationary)};
    ui.handle(services, lift, kScreen);
    ASSERT_EQ(lift.touches.size(), 1u);
    EXPECT_EQ(bannerEvents, (Events{"loaded", "opening", "left"}));
}

TEST_F(HouseAdsTest, TheInterstitialFillsTheScreenAndTakesAllInput) {
    showBanner();
    showInterstitial();
    const HouseAdLayout layout = HouseAds::layout(services.ads(), kScreen);
    ASSERT_TRUE(layout.interstitial);
    EXPECT_EQ(layout.interstitial->width, kScreen.x);
    EXPECT_EQ(layout.interstitial->height, kScreen.y);
    ASSERT_TRUE(layout.closeButton);
    // The inset is in design pixels and this screen is twice the design size, hence the factor 2.
    EXPECT_EQ(layout.closeButton->x + layout.closeButton->width, kScreen.x - 2 * HouseAds::kCloseInset);

    // One frame with each sort of input, mouse, key, finger and axis, to show that none of them
    // reaches the game while the advert is up.
    InputFrame frame = mouse({800, 400}, true, false);
    frame.keysPressed = {"space"};
    frame.touches = {touch(3, {10, 10}, TouchPhase::Began)};
    frame.axes["Horizontal"] = 1.0f;
    ui.handle(services, frame, kScreen);
    EXPECT_FALSE(frame.mousePressed);
    EXPECT_TRUE(frame.keysPressed.empty());
    EXPECT_TRUE(frame.touches.empty());
    EXPECT_TRUE(frame.axes.empty());
    // Over the banner too: the interstitial lies on top.
    click({100, 900});
    // A press that fell through to the banner would have added "opening" and "left" here.
    EXPECT_EQ(bannerEvents, (Events{"loaded"}));
}

TEST_F(HouseAdsTest, InterstitialClicksAndClosing) {
    struct Case {
        const char* what;
        bool closeButton; // else the middle of the advert
        Events events;    // after "loaded", "opening"
        bool stillShowing;
        bool openedMoreApps;
    };
    // The order matters: the list of opened addresses is not cleared between cases, so the case
    // that expects none has to come before the one that opens a page.
    const Case cases[] = {
        {"the close button closes it", true, {"closed"}, false, false},
        {"the advert leaves for the store and stays", false, {"left"}, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        showInterstitial();
        // Drops "loaded" and "opening", leaving what the click itself causes.
        interstitialEvents.clear();
        const HouseAdLayout layout = HouseAds::layout(services.ads(), kScreen);
        // The middle of the full-screen advert is (800, 480), well away from the close button near
        // the right edge.
        const Rect r = c.closeButton ? *layout.closeButton : *layout.interstitial;
        click({r.x + r.width / 2, r.y + r.height / 2});
        EXPECT_EQ(interstitialEvents, c.events);
        EXPECT_EQ(services.ads().showingInterstitial().has_value(), c.stillShowing);
        EXPECT_EQ(!urls().opened().empty(), c.openedMoreApps);
        // An advert still showing is closed here so that a case added after it could show its own.
        if (c.stillShowing) services.ads().close(interstitial);
    }
}

TEST_F(HouseAdsTest, TheBackKeyClosesTheInterstitialAndGoesNoFurther) {
    showInterstitial();
    InputFrame frame;
    // The key acts on its release, which is then removed from the frame so that the game does not
    // also react to it.
    frame.keysReleased = {"escape"};
    ui.handle(services, frame, kScreen);
    EXPECT_TRUE(frame.keysReleased.empty());
    EXPECT_FALSE(services.ads().showingInterstitial());
    EXPECT_EQ(interstitialEvents, (Events{"loaded", "opening", "closed"}));
}

TEST_F(HouseAdsTest, OnANarrowScreenThePictureIsLetterboxedAndOnlyThePictureIsTheAdvert) {
    showInterstitial();
    // The picture keeps its 5 to 3 shape: 800 wide makes it 800 * 3 / 5 = 480 high, and the 320
    // left over is split into bars of 160 below and above.
    const Vec2 tall{800.0f, 800.0f};
    const HouseAdLayout layout = HouseAds::layout(services.ads(), tall);
    ASSERT_TRUE(layout.interstitial);
    EXPECT_EQ(layout.interstitial->width, 800.0f);
    EXPECT_EQ(layout.interstitial->height, 480.0f);
    EXPECT_EQ(layout.interstitial->y, 160.0f);
    // (400, 50) is in the lower bar, outside the picture's y 160 to 640, so the click neither
    // leaves for the store nor closes the advert.
    InputFrame down = mouse({400, 50}, true, false);
    ui.handle(services, down, tall);
    InputFrame up = mouse({400, 50}, false, true);
    ui.handle(services, up, tall);
    EXPECT_EQ(interstitialEvents, (Events{"loaded", "opening"}));
}

} // namespace
} // namespace engine::gui
