// Draws the scene's on-screen widgets and the house adverts through ImGui in a hidden
// window and reads the pixels back. Needs an X display; CI runs the tests under xvfb-run.

#include "engine/gui/WidgetDrawer.hpp"

#include "../core/TestEngine.hpp"
#include "../render/SharedTestWindow.hpp"
#include "compat/gl.hpp"
#include "content/GameContent.hpp"
#include "engine/assets/Catalog.hpp"
#include "engine/components/ImageWidget.hpp"
#include "engine/components/UiButton.hpp"
#include "engine/components/UiText.hpp"
#include "engine/gui/HouseAdDrawer.hpp"
#include "engine/gui/HouseAds.hpp"
#include "engine/gui/ImGuiBackend.hpp"
#include "engine/gui/UiFonts.hpp"
#include "engine/render/Screenshot.hpp"
#include "engine/render/TextureCache.hpp"

#include <functional>
#include <gtest/gtest.h>
#include <imgui.h>
#include <map>
#include <memory>

namespace engine::gui {
namespace {

// 0.4 screen pixels per design pixel.
constexpr glm::ivec2 kSize{320, 192};

// The tests ask for pixels by x and y and leave the byte layout, four bytes to a pixel, to at().
struct Pixels {
    glm::ivec2 size;
    std::vector<std::uint8_t> rgba;

    // x from the left, y from the bottom, as the game lays out.
    glm::u8vec4 at(int x, int y) const {
        // The buffer's first row is the top of the picture, so y is turned over to find the row.
        // In a 320 x 192 frame at(0, 0) reads from byte 191 * 320 * 4 = 244480. x and y must lie
        // inside size.
        const std::size_t i = (static_cast<std::size_t>(size.y - 1 - y) * static_cast<std::size_t>(size.x) + static_cast<std::size_t>(x)) * 4;
        return {rgba[i], rgba[i + 1], rgba[i + 2], rgba[i + 3]};
    }
    struct Found {
        int count = 0;
        // The limits start inside out so that the first match sets both. Without a match they stay
        // that way and mean nothing, so look at count first.
        glm::ivec2 min{INT_MAX}, max{INT_MIN};
        float meanX = 0;
    };
    Found find(const std::function<bool(glm::u8vec4)>& match) const {
        Found f;
        for (int y = 0; y < size.y; ++y)
            for (int x = 0; x < size.x; ++x)
                if (match(at(x, y))) {
                    ++f.count;
                    f.min = glm::min(f.min, glm::ivec2(x, y));
                    f.max = glm::max(f.max, glm::ivec2(x, y));
                    // A running sum until the loops end. Even a full 320 x 192 frame adds up to
                    // 9,799,680, which a float still holds exactly.
                    f.meanX += static_cast<float>(x);
                }
        // With no match the mean stays 0 instead of becoming 0 / 0.
        if (f.count > 0) f.meanX /= static_cast<float>(f.count);
        return f;
    }
};

// All three channels must be high, so this finds white or pale letters and passes over pure red or
// blue and the dim pixels at a letter's edge.
bool bright(glm::u8vec4 p) {
    return p.r > 160 && p.g > 160 && p.b > 160;
}
// draw() clears to opaque black, so one channel above 8 is enough to show that something was
// painted. Something painted black would count as nothing.
bool drawn(glm::u8vec4 p) {
    return p.r > 8 || p.g > 8 || p.b > 8;
}

// Each test loads a scene into t, draws it and questions the Pixels it gets back. The window is
// borrowed from the shared helper, while the texture cache, ImGui backend and fonts are made anew
// for each test.
class WidgetDrawerTest : public ::testing::Test {
  protected:
    void SetUp() override {
        window_ = render::sharedTestWindow(kSize);
        // The skip returns from SetUp and the test body does not run, but TearDown still does. It
        // then finds three null pointers, which reset() accepts.
        if (window_ == nullptr) GTEST_SKIP() << "no DISPLAY: run under xvfb-run to draw real frames";
        // The game's own pictures: the cream panel and the house adverts.
        content::addGameContent(t.engine.assets());
        textures_ =
            std::make_unique<render::TextureCache>([this](std::string_view name) -> const render::ImageView* {
                const assets::Image* image = t.engine.assets().image(name);
                if (image == nullptr) return nullptr;
                // The cache is handed a pointer into views_. A std::map does not move its entries
                // when others are added, so earlier pointers stay good, and a name asked for twice
                // has its view overwritten in place.
                return &views_
                            .insert_or_assign(
                                std::string(name),
                                render::ImageView{image->width, image->height, image->rgba.data()})
                            .first->second;
            });
        backend_ = std::make_unique<ImGuiBackend>(window_->sdlWindow(), window_->glContext());
        fonts_ = std::make_unique<UiFonts>();
        // At 0.4 pixels per design pixel this is a design screen of 800 x 480, whose centre (400,
        // 240) lands on pixel (160, 96).
        t.engine.setScreenSize(kSize.x, kSize.y);
    }
    // Takes things down in the opposite order to SetUp: the fonts before the backend they were
    // made after, and the textures last.
    void TearDown() override {
        fonts_.reset();
        backend_.reset();
        textures_.reset();
    }

    // Draws one whole frame from a clean start, so calls do not see each other's pixels. ImGui's
    // draw list has to be filled between newFrame() and render(), and the pixels can be read once
    // render() is done.
    Pixels draw(const std::function<void(ImDrawList&)>& fill) {
        glViewport(0, 0, kSize.x, kSize.y);
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        backend_->newFrame();
        fill(*ImGui::GetBackgroundDrawList());
        backend_->render();
        return {kSize, render::readPixels(kSize)};
    }
    Pixels drawScene() {
        return draw([this](ImDrawList& list) { drawWidgets(t.scene(), *textures_, *fonts_, list); });
    }

    // rect is centre x, centre y, width and height in design pixels, counted from the bottom left
    // corner. The widget is returned so that a test can change it further before the scene is
    // drawn.
    static ImageWidget& panel(Scene& s, const char* name, Vec4 rect, Vec4 color) {
        GameObject& o = s.createObject(name);
        auto& w = static_cast<ImageWidget&>(o.attachUnstarted(std::make_unique<ImageWidget>()));
        w.anchor = "bottom-left";
        w.rect = rect;
        w.color = color;
        return w;
    }
    // With the centre anchor and no offset the box covers x 40 to 280 and y 56 to 136 in screen
    // pixels, the limits the text tests check against.
    static UiText& text(Scene& s, const char* words, float fontSize, const char* align) {
        GameObject& o = s.createObject(words);
        auto& w = static_cast<UiText&>(o.attachUnstarted(std::make_unique<UiText>()));
        w.text = words;
        w.fontSize = fontSize;
        w.align = align;
        w.anchor = "center";
        w.rect = {0, 0, 600, 200}; // 240 x 80 pixels in the middle of the screen
        return w;
    }

    // Declared first and so destroyed last: the views below point at pixels that its assets hold.
    testing::TestEngine t;
    render::Window* window_ = nullptr;
    // Must outlive textures_, whose lookup hands out pointers to these entries.
    std::map<std::string, render::ImageView> views_;
    std::unique_ptr<render::TextureCache> textures_;
    std::unique_ptr<ImGuiBackend> backend_;
    std::unique_ptr<UiFonts> fonts_;
};

TEST_F(WidgetDrawerTest, PanelsDrawInTheirColourAndLaterWidgetsLieOnTop) {
    t.load([](Scene& s) {
        // Centres (in design pixels) at 200, 200 and 300, 200; 80 x 40 pixels each.
        panel(s, "under", {200, 200, 200, 100}, {1, 0, 0, 1});
        panel(s, "over", {300, 200, 200, 100}, {0, 0, 1, 1});
    });
    const Pixels p = drawScene();
    // The panels cover x 40 to 120 and x 80 to 160, both at y 60 to 100. So x = 70 is in the first
    // alone and x = 100 is in both, where the later one must win.
    const glm::u8vec4 onlyUnder = p.at(70, 80);
    EXPECT_GT(onlyUnder.r, 200);
    EXPECT_LT(onlyUnder.b, 40);
    const glm::u8vec4 both = p.at(100, 80);
    EXPECT_GT(both.b, 200);
    EXPECT_LT(both.r, 40);
    EXPECT_FALSE(drawn(p.at(160, 30))); // below both
}

TEST_F(WidgetDrawerTest, SwitchedOffDisabledOrHiddenWidgetsDrawNothing) {
    struct Case {
        const char* what;
        std::function<void(ImageWidget&)> hide;
    };
    const Case cases[] = {
        {"switched off", [](ImageWidget& w) { w.on = false; }},
        {"component disabled", [](ImageWidget& w) { w.setEnabled(false); }},
        {"object hidden", [](ImageWidget& w) { w.gameObject().setActive(false); }},
    };
    for (const Case& c : cases) {
        // Left visible, this white panel would cover 120 x 80 pixels in the middle of the screen,
        // so a count of 0 can be put down to the hiding.
        t.load([&](Scene& s) { c.hide(panel(s, "panel", {400, 240, 300, 200}, {1, 1, 1, 1})); });
        EXPECT_EQ(drawScene().find(drawn).count, 0) << c.what;
    }
}

TEST_F(WidgetDrawerTest, AButtonHeldDownTakesItsPressedTint) {
    UiButton* button = nullptr;
    t.load([&](Scene& s) {
        ImageWidget& w = panel(s, "button", {400, 240, 300, 200}, {1, 1, 1, 1});
        button = static_cast<UiButton*>(&w.gameObject().attachUnstarted(std::make_unique<UiButton>()));
        button->pressedTint = {0.5f, 0.5f, 0.5f, 1};
    });
    EXPECT_GT(drawScene().at(160, 96).r, 240);
    button->setPressed(true);
    const glm::u8vec4 pressed = drawScene().at(160, 96);
    // The panel is white, so the tint shows unmixed: 0.5 * 255 is about 128.
    EXPECT_NEAR(pressed.r, 128, 6);
    EXPECT_NEAR(pressed.g, 128, 6);
}

TEST_F(WidgetDrawerTest, APictureFillsItsRectangleAndNothingOutside) {
    t.load([](Scene& s) {
        ImageWidget& w = panel(s, "dialog", {400, 240, 500, 300}, {1, 1, 1, 1}); // 200 x 120 pixels
        w.image.name = "panel";
    });
    const Pixels p = drawScene();
    const glm::u8vec4 middle = p.at(160, 96);
    EXPECT_GT(middle.r, 200); // the panel's cream face
    EXPECT_GT(middle.g, 180);
    const Pixels::Found all = p.find(drawn);
    // 200 x 120 pixels around (160, 96) span x 60 to 260 and y 36 to 156. The limits here allow
    // one pixel more on each side for rounding.
    EXPECT_GE(all.min.x, 59);
    EXPECT_LE(all.max.x, 261);
    EXPECT_GE(all.min.y, 35);
    EXPECT_LE(all.max.y, 157);
}

TEST_F(WidgetDrawerTest, TextStaysInItsRectangleOnTheSideItIsAligned) {
    struct Case {
        const char* align;
        float low, high; // where the letters' mean x may lie (pixels)
    };
    const Case cases[] = {{"left", 40, 120}, {"center", 140, 180}, {"right", 200, 280}};
    for (const Case& c : cases) {
        t.load([&](Scene& s) { text(s, "HELLO", 60, c.align); });
        const Pixels::Found letters = drawScene().find(bright);
        // Stops here if hardly any letters were found, since the mean and limits below would then
        // say nothing.
        ASSERT_GT(letters.count, 50) << c.align;
        EXPECT_GT(letters.meanX, c.low) << c.align;
        EXPECT_LT(letters.meanX, c.high) << c.align;
        EXPECT_GE(letters.min.x, 40) << c.align;
        EXPECT_LE(letters.max.x, 280) << c.align;
        EXPECT_GE(letters.min.y, 56) << c.align;
        EXPECT_LE(letters.max.y, 136) << c.align;
    }
}

TEST_F(WidgetDrawerTest, TextSizeFollowsTheDesignScreen) {
    const auto height = [this](float fontSize) {
        t.load([&](Scene& s) { text(s, "HELLO", fontSize, "center"); });
        const Pixels::Found letters = drawScene().find(bright);
        // Both end rows belong to the letters, hence the + 1.
        return static_cast<float>(letters.max.y - letters.min.y + 1);
    };
    const float small = height(40);
    const float large = height(80);
    // Capitals are about 0.73 of the line: 40 design pixels at 0.4 is 16 pixels, 12 of them letter.
    EXPECT_NEAR(small, 40 * 0.4f * 0.73f, 3.0f);
    // The ratio does not depend on the font's own proportions, so it checks the scaling alone.
    EXPECT_NEAR(large / small, 2.0f, 0.25f);
}

TEST_F(WidgetDrawerTest, LongTextWrapsOntoMoreLines) {
    // Returns the height in pixels that the letters span, not a number of lines.
    const auto lines = [this](const char* words) {
        t.load([&](Scene& s) { text(s, words, 40, "left"); });
        const Pixels::Found letters = drawScene().find(bright);
        return static_cast<float>(letters.max.y - letters.min.y + 1);
    };
    const float one = lines("SHORT");
    const float three = lines("A LINE FAR TOO LONG TO FIT IN ITS BOX ALL ON ONE LINE");
    // Letters are about 12 pixels high here. If lines lie some 16 pixels apart, one wrap already
    // gives 28 pixels, about 2.3 times a single line.
    EXPECT_GT(three, one * 2.2f);
}

TEST_F(WidgetDrawerTest, HouseAdvertsDrawTheBannerTopLeftAndTheInterstitialOverAll) {
    AdService& ads = t.services.ads();
    const BannerHandle banner = ads.createBanner("unit", kStandardBannerSize, AdPosition::TopLeft);
    ads.load(banner);
    // The advert is loaded, then updated, before it is drawn. The banner appears without a show()
    // call; the interstitial below is given one.
    ads.update(10.0);
    HouseAds ui;
    const Vec2 screen(kSize);
    Pixels p = draw([&](ImDrawList& list) { drawHouseAds(ui, ads, screen, *textures_, list); });
    const Pixels::Found shown = p.find(drawn);
    // 320 x 50 design pixels at 0.4: 128 x 20 at the top left.
    EXPECT_EQ(shown.min.x, 0);
    EXPECT_NEAR(shown.max.x, 127, 1);
    EXPECT_NEAR(shown.min.y, kSize.y - 20, 1);
    EXPECT_EQ(shown.max.y, kSize.y - 1);

    const InterstitialHandle full = ads.createInterstitial("unit");
    ads.load(full);
    ads.update(20.0);
    ads.show(full);
    p = draw([&](ImDrawList& list) { drawHouseAds(ui, ads, screen, *textures_, list); });
    // All 61440 pixels are painted, so no black background is left at any edge.
    EXPECT_EQ(p.find(drawn).count, kSize.x * kSize.y);
    // The close button's white cross sits in the top right corner.
    const engine::Rect close = *HouseAds::layout(ads, screen).closeButton;
    EXPECT_TRUE(bright(
        p.at(static_cast<int>(close.x + close.width / 2), static_cast<int>(close.y + close.height / 2))));
}

} // namespace
} // namespace engine::gui
