// World labels as the text pass bakes and draws them: the atlas measures as the
// headless face does, large letters have smooth yet sharp edges, the typographic
// apostrophe is a glyph of its own, and layer masks hold. The drawing tests need
// an X display; CI runs them under xvfb-run.

#include "engine/render/TextPass.hpp"

#include "SharedTestWindow.hpp"
#include "engine/render/GlRenderer.hpp"
#include "engine/render/Screenshot.hpp"
#include "engine/render/TextureCache.hpp"

#include <algorithm>
#include <cstdlib>
#include <gtest/gtest.h>
#include <memory>

namespace engine::render {
namespace {

TEST(LabelAtlas, GlyphsAdvanceAsTheFaceMeasuresThem) {
    const LabelFace fallback("/no/such/dir/face.ttf");
    for (const LabelFace* face : {&LabelFace::standard(), &fallback}) {
        const LabelAtlas atlas = bakeLabelAtlas(*face);
        ASSERT_EQ(atlas.glyphs.size(), LabelFace::kSlotCount);
        ASSERT_EQ(atlas.coverage.size(), static_cast<std::size_t>(atlas.size.x) * static_cast<std::size_t>(atlas.size.y));
        for (std::size_t slot = 0; slot < LabelFace::kSlotCount; ++slot) {
            EXPECT_NEAR(atlas.glyphs[slot].advance / LabelAtlas::kFontPixels, face->advance(slot), 1e-4f)
                << "system face " << face->systemFace() << ", code point " << std::hex
                << static_cast<unsigned>(LabelFace::codepoint(slot));
        }
        // Anti-aliased, not a two-tone bitmap.
        const auto partial = std::count_if(atlas.coverage.begin(), atlas.coverage.end(),
                                           [](std::uint8_t a) { return a > 20 && a < 235; });
        EXPECT_GT(partial, 1000) << "system face " << face->systemFace();
    }
}

TEST(LabelAtlas, TheTypographicMarksHaveGlyphsOfTheirOwn) {
    if (!LabelFace::standard().systemFace()) GTEST_SKIP() << LabelFace::kFaceFile << " is missing";
    const LabelAtlas atlas = bakeLabelAtlas(LabelFace::standard());
    const glm::vec4 fallback = atlas.glyphs[LabelFace::kFallbackSlot].uv;
    for (const char32_t c :
         {U'\u00e9', U'\u2013', U'\u2014', U'\u2018', U'\u2019', U'\u201c', U'\u201d', U'\u2026'})
        EXPECT_NE(atlas.glyphs[LabelFace::slot(c)].uv, fallback) << std::hex << static_cast<unsigned>(c);
}

// One channel of a frame drawn white on black: 0 background, 255 full ink.
struct Grey {
    glm::ivec2 size;
    std::vector<std::uint8_t> value; // top row first

    int at(int x, int y) const { return value[static_cast<std::size_t>(y) * static_cast<std::size_t>(size.x) + static_cast<std::size_t>(x)]; }
    int count(int low, int high) const {
        return static_cast<int>(
            std::count_if(value.begin(), value.end(), [&](std::uint8_t v) { return v > low && v < high; }));
    }
};

class TextPassDraw : public ::testing::Test {
  protected:
    void SetUp() override {
        window_ = sharedTestWindow({320, 192});
        if (window_ == nullptr) GTEST_SKIP() << "no DISPLAY: run under xvfb-run to draw real frames";
        textures_ =
            std::make_unique<TextureCache>([](std::string_view) -> const ImageView* { return nullptr; });
        renderer_ = std::make_unique<GlRenderer>(*textures_, [](std::string_view) -> const ImageView* { return nullptr; });
    }

    // A black camera at the origin looking along +Z; the label 2 m ahead of it.
    Grey draw(const std::string& text, float size, int layer = 0, std::uint32_t cullingMask = ~0u) {
        FrameScene scene;
        CameraView camera;
        camera.clear = ClearMode::SolidColor;
        camera.background = {0, 0, 0, 1};
        camera.cullingMask = cullingMask;
        scene.cameras = {camera};
        scene.labels = {{text, {0, 0, 2}, {1, 1, 1, 1}, size, layer}};
        const glm::ivec2 drawable = window_->drawableSize();
        renderer_->draw(scene, drawable);
        const std::vector<std::uint8_t> rgba = readPixels(drawable);
        Grey grey{drawable, {}};
        for (std::size_t i = 0; i < rgba.size(); i += 4)
            grey.value.push_back(rgba[i + 1]);
        return grey;
    }

    Window* window_ = nullptr;
    std::unique_ptr<TextureCache> textures_;
    std::unique_ptr<GlRenderer> renderer_;
};

TEST_F(TextPassDraw, LargeLettersHaveSmoothButSharpEdges) {
    // About 0.6 of the frame's height per line: the O stands some 70 pixels tall.
    const Grey image = draw("O", 1.4f);
    ASSERT_GT(image.count(230, 256), 500) << "the letter is missing";
    EXPECT_GT(image.count(25, 230), 40) << "a curved letter drawn large must blend into the background";

    // The row through the O's middle crosses four near-vertical edges; sampled from
    // a small atlas and stretched, each would blur over several pixels.
    int top = image.size.y;
    int bottom = -1;
    for (int y = 0; y < image.size.y; ++y) {
        for (int x = 0; x < image.size.x; ++x) {
            if (image.at(x, y) > 128) {
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
        }
    }
    const int middle = (top + bottom) / 2;
    int partial = 0;
    int crossings = 0;
    for (int x = 1; x < image.size.x; ++x) {
        const int v = image.at(x, middle);
        partial += v > 25 && v < 230 ? 1 : 0;
        crossings += (image.at(x - 1, middle) > 128) != (v > 128) ? 1 : 0;
    }
    EXPECT_EQ(crossings, 4) << "the middle row should cross the O's outer and inner edges";
    EXPECT_LE(partial, 4 * 3) << "edges should take at most three pixels each";
}

TEST_F(TextPassDraw, TheTypographicApostropheDrawsItsOwnGlyph) {
    if (!LabelFace::standard().systemFace()) GTEST_SKIP() << LabelFace::kFaceFile << " is missing";
    const Grey apostrophe = draw("\xe2\x80\x99", 1.4f);
    const Grey euro = draw("\xe2\x82\xac", 1.4f); // not in the atlas: draws as the fallback
    const Grey question = draw("?", 1.4f);
    const auto differing = [](const Grey& a, const Grey& b) {
        int count = 0;
        for (std::size_t i = 0; i < a.value.size(); ++i)
            count += std::abs(a.value[i] - b.value[i]) > 60 ? 1 : 0;
        return count;
    };
    ASSERT_GT(apostrophe.count(128, 256), 100) << "the apostrophe drew nothing";
    EXPECT_LT(differing(euro, question), 5) << "a code point outside the atlas draws the fallback, '?'";
    EXPECT_GT(differing(apostrophe, euro), 300) << "the apostrophe drew as the fallback";
}

TEST_F(TextPassDraw, LabelsShowOnlyToCamerasThatSeeTheirLayer) {
    struct Case {
        const char* what;
        int layer;
        std::uint32_t mask;
        bool shown;
    };
    const Case cases[] = {
        {"layer 0, all layers seen", 0, ~0u, true},
        {"layer 5, only layer 5 seen", 5, 1u << 5, true},
        {"layer 5, all but layer 5 seen", 5, ~(1u << 5), false},
        {"layer 0, only layer 1 seen", 0, 1u << 1, false},
    };
    for (const Case& c : cases) {
        const Grey image = draw("HI", 0.8f, c.layer, c.mask);
        EXPECT_EQ(image.count(128, 256) > 50, c.shown) << c.what;
    }
}

} // namespace
} // namespace engine::render
