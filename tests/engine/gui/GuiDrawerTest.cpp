// Draws recorded GUI commands through ImGui in a hidden window and reads the
// pixels back. Needs an X display; CI runs the tests under xvfb-run.

#include "engine/gui/GuiDrawer.hpp"

#include "../render/SharedTestWindow.hpp"
#include "compat/gl.hpp"
#include "engine/gui/ImGuiBackend.hpp"
#include "engine/render/Screenshot.hpp"
#include "engine/render/TextureCache.hpp"

#include <array>
#include <functional>
#include <gtest/gtest.h>
#include <imgui.h>
#include <map>
#include <memory>

namespace engine::gui {
namespace {

constexpr glm::ivec2 kSize{320, 200};

// Gives each test its own texture cache and ImGui backend on a window shared between tests. The
// cache asks for pictures by name and gets them from the small arrays held here, so no files are
// read for them.
class GuiDrawer : public ::testing::Test {
  protected:
    void SetUp() override {
        window_ = render::sharedTestWindow(kSize);
        // A skip here returns before anything is made and the test body does not run, but TearDown
        // still does.
        if (window_ == nullptr) GTEST_SKIP() << "no DISPLAY: run under xvfb-run to draw real frames";
        // The cache is handed pointers into images_, so the map has to outlive it. TearDown drops
        // the cache first, and the map is also declared before it.
        textures_ =
            std::make_unique<render::TextureCache>([this](std::string_view name) -> const render::ImageView* {
                const auto found = images_.find(std::string(name));
                return found == images_.end() ? nullptr : &found->second;
            });
        backend_ = std::make_unique<ImGuiBackend>(window_->sdlWindow(), window_->glContext());
    }
    void TearDown() override {
        // Undoes SetUp in reverse order. Resetting an empty pointer does nothing, so this also
        // works after a skip.
        backend_.reset();
        textures_.reset();
    }

    // Clears to opaque black, so a pixel nothing covers reads (0, 0, 0, 255). The ImGui frame has
    // to be open before its background draw list is filled, and rendered before the pixels are
    // read.
    std::vector<std::uint8_t> draw(const ImmediateGui& gui) {
        const glm::ivec2 size = window_->drawableSize();
        glViewport(0, 0, size.x, size.y);
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        backend_->newFrame();
        drawGui(gui, *textures_, *ImGui::GetBackgroundDrawList());
        backend_->render();
        return render::readPixels(size);
    }

    glm::u8vec4 at(const std::vector<std::uint8_t>& rgba, int x, int y) const {
        // Four bytes per pixel, rows packed without gaps, row 0 at the top as in GUI coordinates.
        // In a drawable 320 wide, (40, 40) starts at byte (40 * 320 + 40) * 4 = 51360. The row
        // length comes from the drawable size because that is what draw() read.
        const std::size_t i = (static_cast<std::size_t>(y) * static_cast<std::size_t>(window_->drawableSize().x) + static_cast<std::size_t>(x)) * 4;
        return {rgba[i], rgba[i + 1], rgba[i + 2], rgba[i + 3]};
    }

    // Left pixel blue, right pixel yellow; and two plain colours.
    std::array<std::uint8_t, 8> halves_{0, 0, 255, 255, 255, 255, 0, 255};
    std::array<std::uint8_t, 4> red_{255, 0, 0, 255};
    std::array<std::uint8_t, 4> green_{0, 255, 0, 255};
    // The views point into the arrays above, which therefore must be declared first and stay in
    // place.
    std::map<std::string, render::ImageView> images_{
        {"halves", {2, 1, halves_.data()}}, {"red", {1, 1, red_.data()}}, {"green", {1, 1, green_.data()}}};
    render::Window* window_ = nullptr;
    std::unique_ptr<render::TextureCache> textures_;
    std::unique_ptr<ImGuiBackend> backend_;
};

// The wide margins allow for filtering between the two texels.
bool isBlue(glm::u8vec4 p) {
    return p.b > 200 && p.r < 60 && p.g < 60;
}
bool isYellow(glm::u8vec4 p) {
    return p.r > 200 && p.g > 200 && p.b < 60;
}

TEST_F(GuiDrawer, ARotatedTextureTurnsClockwiseAboutThePivot) {
    ImmediateGui gui;
    gui.beginFrame();
    gui.drawTexture({20, 20, 80, 40}, "halves"); // upright: blue left, yellow right
    gui.rotateAroundPivot(90.0f, {220, 100});
    gui.drawTexture({180, 80, 80, 40}, "halves"); // a quarter clockwise: blue on top
    const auto pixels = draw(gui);

    // The upright quad spans x 20 to 100, so 40 and 80 lie at a quarter and three quarters of it,
    // the centres of the two texels.
    EXPECT_TRUE(isBlue(at(pixels, 40, 40)));
    EXPECT_TRUE(isYellow(at(pixels, 80, 40)));
    EXPECT_TRUE(isBlue(at(pixels, 220, 75))) << "the left half swings up";
    EXPECT_TRUE(isYellow(at(pixels, 220, 125))) << "the right half swings down";
    // The second quad is centred on the pivot, so its turn leaves it spanning x 200 to 240 and y
    // 60 to 140. Unturned it would have begun at x 180.
    EXPECT_EQ(at(pixels, 180, 100), glm::u8vec4(0, 0, 0, 255)) << "the turned quad is 40 wide, not 80";
}

TEST_F(GuiDrawer, LowerDepthDrawsOnTopAndColourTints) {
    ImmediateGui gui;
    gui.beginFrame();
    gui.setDepth(0);
    gui.drawTexture({100, 50, 60, 60}, "red");
    gui.setDepth(5);
    gui.drawTexture({130, 80, 60, 60}, "green"); // recorded later, but deeper
    gui.setDepth(1);
    gui.setColor({0.5f, 0.5f, 0.5f, 1.0f});
    gui.drawTexture({10, 150, 20, 20}, "green");
    const auto pixels = draw(gui);

    // Red spans (100, 50) to (160, 110) and green (130, 80) to (190, 140), so (145, 95) lies in
    // both and (175, 125) in green alone.
    const glm::u8vec4 overlap = at(pixels, 145, 95);
    EXPECT_GT(overlap.r, 200) << "depth 0 covers depth 5";
    EXPECT_LT(overlap.g, 60);
    EXPECT_GT(at(pixels, 175, 125).g, 200) << "the deeper quad still shows where nothing covers it";
    EXPECT_NEAR(at(pixels, 20, 160).g, 128, 8) << "half-grey GUI colour halves the texture";
    // An empty list means each name drawn was found; a misspelt one would turn up here.
    EXPECT_TRUE(textures_->takeMissing().empty());
}

} // namespace
} // namespace engine::gui
