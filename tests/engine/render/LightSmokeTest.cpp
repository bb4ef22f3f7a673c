// The light as the player sees it, drawn in a hidden window and read back: the sun's
// shadows and their switch, the patches under movers, haze that thins with height,
// and the world drawn with fewer pixels while the overlays stay whole. Needs an X
// display; CI runs the tests under xvfb-run.

#include "RenderedPixels.hpp"
#include "SharedTestWindow.hpp"
#include "engine/render/CameraMath.hpp"
#include "engine/render/GlRenderer.hpp"
#include "engine/render/Screenshot.hpp"
#include "engine/render/TextureCache.hpp"

#include <glm/gtc/matrix_transform.hpp>
#include <gtest/gtest.h>
#include <memory>
#include <utility>

namespace engine::render {
namespace {

constexpr glm::ivec2 kSize{320, 192};

glm::mat4 placed(glm::vec3 position, glm::vec3 scale = glm::vec3(1.0f)) {
    return glm::scale(glm::translate(glm::mat4(1.0f), position), scale);
}

float brightness(glm::u8vec4 p) {
    return (static_cast<float>(p.r) + p.g + p.b) / 3.0f;
}

// A grey floor seen from straight above, lit by a sun that slants toward +X.
FrameScene floorFromAbove() {
    FrameScene scene;
    CameraView c;
    c.position = {0, 12, 0};
    c.rotation = glm::angleAxis(glm::radians(90.0f), glm::vec3(1, 0, 0));
    c.clear = ClearMode::SolidColor;
    scene.cameras = {c};
    scene.light.sunDirection = {1.0f, -1.0f, 0.0f};
    scene.fog.enabled = false;
    MeshDraw floor;
    floor.primitive = Primitive::Box;
    floor.model = placed({0, -0.5f, 0}, {40, 1, 40});
    floor.color = {0.7f, 0.7f, 0.7f, 1};
    floor.castShadows = false;
    scene.meshes = {floor};
    return scene;
}

class LightSmoke : public ::testing::Test {
  protected:
    void SetUp() override {
        window_ = sharedTestWindow(kSize);
        if (window_ == nullptr) GTEST_SKIP() << "no DISPLAY: run under xvfb-run to draw real frames";
        textures_ = std::make_unique<TextureCache>([](std::string_view) -> const ImageView* { return nullptr; });
        renderer_ = std::make_unique<GlRenderer>(*textures_, [](std::string_view) -> const ImageView* { return nullptr; });
    }

    Pixels draw(const FrameScene& scene, const RenderOptions& options = {}) {
        renderer_->setOptions(options);
        const glm::ivec2 size = window_->drawableSize();
        renderer_->draw(scene, size);
        return {size, readPixels(size)};
    }
    // The pixel a world point shows at, as Pixels::at takes it.
    glm::ivec2 pixelOf(const FrameScene& scene, glm::vec3 world) const {
        const glm::ivec2 size = window_->drawableSize();
        const glm::vec3 screen = worldToScreen(scene.cameras[0], size, world);
        return {static_cast<int>(screen.x), size.y - 1 - static_cast<int>(screen.y)};
    }
    float brightnessAt(const Pixels& image, const FrameScene& scene, glm::vec3 world) const {
        const glm::ivec2 p = pixelOf(scene, world);
        return brightness(image.at(p.x, p.y));
    }

    Window* window_ = nullptr;
    std::unique_ptr<TextureCache> textures_;
    std::unique_ptr<GlRenderer> renderer_;
};

TEST_F(LightSmoke, ABoxShadesTheFloorDownSunOfItOnlyWhileShadowsAreOn) {
    FrameScene scene = floorFromAbove();
    MeshDraw box;
    box.model = placed({-2, 3, 0}, glm::vec3(1.5f));
    box.color = {0.9f, 0.2f, 0.2f, 1};
    scene.meshes.push_back(box);
    // Sunlight falling at 45 degrees toward +X puts the shadow 3 m down-sun of the box.
    // The open point lies as far from the camera's line as the shaded one, so the sun's
    // glint on the floor is the same at both.
    const glm::vec3 shaded(1, 0, 0), open(1, 0, 4);
    // The map is made again, smaller, when the world is drawn at a lower scale.
    for (const auto& [shadows, scale] : {std::pair{true, 100}, std::pair{true, 50}, std::pair{false, 100}}) {
        RenderOptions options;
        options.shadows = shadows;
        options.renderScale = scale;
        const Pixels image = draw(scene, options);
        const float inShadow = brightnessAt(image, scene, shaded);
        const float inSun = brightnessAt(image, scene, open);
        if (shadows)
            EXPECT_LT(inShadow, inSun * 0.8f) << "the floor under the box's shadow must be darker at " << scale << " %";
        else
            EXPECT_NEAR(inShadow, inSun, 2.0f) << "with shadows off the floor is lit the same everywhere";
    }
    box.castShadows = false;
    scene.meshes.back() = box;
    const Pixels image = draw(scene);
    EXPECT_NEAR(brightnessAt(image, scene, shaded), brightnessAt(image, scene, open), 2.0f)
        << "a mesh that casts no shadow leaves the floor lit";
}

TEST_F(LightSmoke, AContactShadowDarkensItsMiddleAndFadesToNothingAtItsRim) {
    FrameScene scene = floorFromAbove();
    ContactShadowDraw patch;
    patch.model = placed({0, 0.01f, 0}, {4, 1, 4});
    patch.strength = 0.6f;
    scene.contactShadows = {patch};
    const Pixels image = draw(scene);
    const float middle = brightnessAt(image, scene, {0, 0, 0});
    const float rim = brightnessAt(image, scene, {1.98f, 0, 0});
    const float away = brightnessAt(image, scene, {6, 0, 0});
    EXPECT_LT(middle, away * 0.6f);
    EXPECT_NEAR(rim, away, 4.0f);
}

// Seen along the ground the far box is lost in the haze; seen from a plane's height at
// the same distance it still shows, so flights look down on the land, not on fog.
TEST_F(LightSmoke, HazeHidesTheFarGroundButThinsWithHeight) {
    FrameScene scene;
    scene.fog = {true, {0.8f, 0.85f, 0.9f}, 50.0f, 200.0f, 40.0f};
    scene.light.sunDirection = {0, -1, 0};
    MeshDraw box;
    box.model = placed({0, 1, 0}, glm::vec3(20.0f));
    box.color = {0.9f, 0.1f, 0.1f, 1};
    scene.meshes = {box};
    const auto redAmount = [](glm::u8vec4 p) { return static_cast<float>(p.r) - p.g; };
    struct Case {
        const char* name;
        glm::vec3 eye;
    };
    float seen[2] = {};
    const Case cases[] = {{"along the ground", {0, 2, -300}}, {"from high up", {0, 212, -212}}};
    for (int i = 0; i < 2; ++i) {
        CameraView c;
        c.position = cases[i].eye;
        const glm::vec3 ahead = glm::normalize(glm::vec3(0, 1, 0) - cases[i].eye);
        c.rotation = glm::quatLookAtLH(ahead, glm::vec3(0, 1, 0));
        c.clear = ClearMode::Sky;
        scene.cameras = {c};
        const Pixels image = draw(scene);
        seen[i] = redAmount(image.at(kSize.x / 2, kSize.y / 2));
    }
    EXPECT_LT(seen[0], 20.0f) << cases[0].name << ": 300 m away the box is haze";
    EXPECT_GT(seen[1], 60.0f) << cases[1].name << ": the same distance down through thin air";
}

TEST_F(LightSmoke, AtHalfScaleTheWorldFillsTheSameScreenAndOverlaysStillDraw) {
    FrameScene scene;
    CameraView world;
    world.clear = ClearMode::SolidColor;
    world.background = {0, 0, 0, 1};
    world.cullingMask = 1u << 0;
    CameraView overlay;
    overlay.clear = ClearMode::DepthOnly;
    overlay.cullingMask = 1u << 5;
    overlay.depth = 1;
    scene.cameras = {world, overlay};
    scene.light.sunDirection = {0, 0, 1};
    scene.fog.enabled = false;
    MeshDraw box;
    box.model = placed({1.5f, 0.5f, 6}, glm::vec3(1.5f));
    box.color = {0.9f, 0.1f, 0.1f, 1};
    MeshDraw pad = box;
    pad.model = placed({-1.5f, -0.8f, 5}, glm::vec3(0.8f));
    pad.color = {0.1f, 0.9f, 0.1f, 1};
    pad.layer = 5;
    scene.meshes = {box, pad};
    const auto red = [](glm::u8vec4 p) { return p.r > 120 && p.g < 60; };
    const auto green = [](glm::u8vec4 p) { return p.g > 120 && p.r < 60; };

    const Pixels full = draw(scene);
    RenderOptions half;
    half.renderScale = 50;
    const Pixels scaled = draw(scene, half);
    const auto [redFull, redFullAt] = full.find(red);
    const auto [redHalf, redHalfAt] = scaled.find(red);
    ASSERT_GT(redFull, 100);
    EXPECT_NEAR(static_cast<float>(redHalf), static_cast<float>(redFull), static_cast<float>(redFull) * 0.08f);
    EXPECT_NEAR(glm::distance(redHalfAt, redFullAt), 0.0f, 1.5f) << "the world is stretched over the whole screen";
    const auto [greenFull, unusedFull] = full.find(green);
    const auto [greenHalf, unusedHalf] = scaled.find(green);
    EXPECT_GT(greenFull, 50);
    EXPECT_EQ(greenHalf, greenFull) << "overlays draw at the screen's own size";
}

} // namespace
} // namespace engine::render
