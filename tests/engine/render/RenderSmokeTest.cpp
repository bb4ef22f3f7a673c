// Draws real frames in a hidden window and reads the pixels back. Needs an X
// display; CI runs the tests under xvfb-run.

#include "RenderedPixels.hpp"
#include "SharedTestWindow.hpp"
#include "engine/render/GlRenderer.hpp"
#include "engine/render/Screenshot.hpp"
#include "engine/render/TextureCache.hpp"
#include "support/TempDir.hpp"

#include <array>
#include <filesystem>
#include <glm/gtc/matrix_transform.hpp>
#include <gtest/gtest.h>
#include <memory>
#include <set>

namespace engine::render {
namespace {

constexpr glm::ivec2 kSize{320, 192};

// The bounds are loose because shading changes how bright a colour comes out. The low limits on
// the other channels keep greys and white from matching.
bool reddish(glm::u8vec4 p) {
    return p.r > 90 && p.g < 60 && p.b < 60;
}
bool greenish(glm::u8vec4 p) {
    return p.g > 90 && p.r < 60 && p.b < 60;
}
bool bluish(glm::u8vec4 p) {
    return p.b > 150 && p.r < 60 && p.g < 60;
}
bool yellowish(glm::u8vec4 p) {
    return p.r > 150 && p.g > 150 && p.b < 60;
}
bool whitish(glm::u8vec4 p) {
    return p.r > 200 && p.g > 200 && p.b > 200;
}

// The scale is applied before the move, so the position is not scaled: a corner at 0.5 with scale
// 2 and position 3 lands at 3 + 2 * 0.5 = 4.
glm::mat4 placed(glm::vec3 position, glm::vec3 scale = glm::vec3(1.0f)) {
    return glm::scale(glm::translate(glm::mat4(1.0f), position), scale);
}

// The braces fill MeshDraw by position, so its first four members must stay in this order. The
// members after them keep their defaults.
MeshDraw mesh(Primitive primitive, glm::mat4 model, glm::vec4 color, int layer = 0) {
    return {primitive, model, color, layer};
}

// The opaque black background matches none of the colour tests above, so the pixels they count
// come from what was drawn.
CameraView camera(ClearMode clear = ClearMode::SolidColor) {
    CameraView c;
    c.clear = clear;
    c.background = {0, 0, 0, 1};
    return c;
}

class RenderSmoke : public ::testing::Test {
  protected:
    // A skip here also keeps the test body from running, so the bodies can use the window and
    // renderer without checking for null.
    void SetUp() override {
        window_ = sharedTestWindow(kSize);
        if (window_ == nullptr) GTEST_SKIP() << "no DISPLAY: run under xvfb-run to draw real frames";
        // The lookup hands out a pointer to a member of the fixture, which must therefore outlive
        // its users. Other names give null, which is how the sprite test gets its missing image.
        textures_ = std::make_unique<TextureCache>([this](std::string_view name) -> const ImageView* {
            return name == "halves" ? &halves_ : nullptr;
        });
        renderer_ = std::make_unique<GlRenderer>(*textures_, [this](std::string_view name) -> const ImageView* {
            return name == "halves" ? &halves_ : nullptr;
        });
    }

    // One size serves the draw, the read-back and the returned image, so that Pixels finds its
    // rows where they were written.
    Pixels draw(const FrameScene& scene) {
        const glm::ivec2 size = window_->drawableSize();
        renderer_->draw(scene, size);
        return {size, readPixels(size)};
    }

    // A 2 x 1 image: left pixel blue, right pixel yellow.
    std::array<std::uint8_t, 8> halvesPixels_{0, 0, 255, 255, 255, 255, 0, 255};
    // The view holds a bare pointer into halvesPixels_ and owns nothing, so the array must stay
    // alive beside it.
    ImageView halves_{2, 1, halvesPixels_.data()};
    // Borrowed from sharedTestWindow; the fixture does not delete it.
    Window* window_ = nullptr;
    std::unique_ptr<TextureCache> textures_;
    // Declared after the cache it is built on, so it is destroyed first.
    std::unique_ptr<GlRenderer> renderer_;
};

TEST_F(RenderSmoke, TwoCamerasDrawTheirLayersInDepthOrder) {
    FrameScene scene;
    CameraView world = camera(ClearMode::Sky);
    world.cullingMask = 1u << 0;
    CameraView inset = camera(ClearMode::DepthOnly);
    inset.cullingMask = 1u << 1;
    // Fractions of the window, measured from its lower left corner: at 320 x 192 this is 160 x 96
    // pixels.
    inset.viewport = {0.0f, 0.0f, 0.5f, 0.5f}; // lower left quarter
    inset.depth = 1.0f;
    // Listed first but deeper, so the world camera must still draw first.
    scene.cameras = {inset, world};
    scene.meshes = {
        mesh(Primitive::Box, placed({1.5f, 0.0f, 6.0f}), {1, 0, 0, 1}, 0), // right of the world camera
        mesh(Primitive::Sphere, placed({0.0f, 0.0f, 4.0f}, glm::vec3(1.5f)), {0, 1, 0, 1}, 1), // inset's only
        mesh(Primitive::Cylinder, placed({-2.0f, -1.0f, 8.0f}), {0.9f, 0.8f, 0.2f, 1}, 0),
    };
    const Pixels image = draw(scene);
    const glm::ivec2 size = image.size;

    std::set<std::uint32_t> colours;
    for (std::size_t i = 0; i < image.rgba.size(); i += 4) {
        // Packs red, green and blue into one number so the set counts distinct colours. Alpha is
        // left out, as it would not show on screen.
        colours.insert(std::uint32_t(image.rgba[i]) << 16 | std::uint32_t(image.rgba[i + 1]) << 8 | image.rgba[i + 2]);
    }
    EXPECT_GT(colours.size(), 20u) << "the frame is blank or uniform";

    const auto [red, redCentre] = image.find(reddish);
    EXPECT_GT(red, 50) << "the box right of the camera is missing";
    EXPECT_GT(redCentre.x, static_cast<float>(size.x) * 0.5f) << "an object right of the camera must appear on the right";

    // The viewport counts up from the bottom but Pixels counts down from the top, so with 192 rows
    // the lower half starts at row 96.
    const glm::ivec4 insetArea{0, size.y / 2, size.x / 2, size.y / 2}; // lower left, rows from the top
    const auto [green, greenCentre] = image.find(greenish);
    const auto [greenInside, unused] = image.find(greenish, insetArea);
    EXPECT_GT(green, 50) << "the inset camera did not draw its layer";
    EXPECT_EQ(green, greenInside) << "layer 1 showed outside the inset camera's viewport";
    // The sphere stands straight ahead of the inset camera, so it belongs in the middle of the
    // inset: x = 80 of 320, give or take 16.
    EXPECT_NEAR(greenCentre.x, static_cast<float>(size.x) * 0.25f, static_cast<float>(size.x) * 0.05f) << "the inset draws over the world camera";

    // A folder of its own: the GL and GLES runs of this test may write at the same time.
    const support::TempDir dir;
    const std::filesystem::path png = dir / "render-smoke.png";
    writePng(png.string(), size, image.rgba);
    EXPECT_GT(std::filesystem::file_size(png), 100u);
}

TEST_F(RenderSmoke, AnObjectAboveTheCameraAppearsInTheTopHalf) {
    FrameScene scene;
    CameraView c = camera();
    // The capsule has the same x as the camera, so it must land on the middle column. If the
    // camera's own position were ignored, it would drift to the right.
    c.position = {4, 0, -3};
    scene.cameras = {c};
    scene.meshes = {mesh(Primitive::Capsule, placed({4.0f, 1.2f, 2.0f}, glm::vec3(0.5f)), {1, 0, 0, 1})};
    const auto [red, centre] = draw(scene).find(reddish);
    ASSERT_GT(red, 20);
    EXPECT_LT(centre.y, kSize.y * 0.5f) << "rows run down from the top, so above centre is a small y";
    EXPECT_NEAR(centre.x, kSize.x * 0.5f, 3.0f);
}

// The plane is one-sided: seen from above it shows, from below it is culled. A
// wrong winding after the camera's Z flip would swap the two.
TEST_F(RenderSmoke, OneSidedPlanesShowOnlyTheirUpperSide) {
    struct Case {
        const char* name;
        float cameraHeight;
        float pitchDegrees; // positive looks down
        bool visible;
    };
    const Case cases[] = {{"from above, looking down", 3.0f, 90.0f, true},
                          {"from below, looking up", -3.0f, -90.0f, false}};
    for (const Case& k : cases) {
        FrameScene scene;
        CameraView c = camera();
        c.position = {0, k.cameraHeight, 0};
        // The unturned camera looks along +Z. A turn of 90 degrees about X takes that to -Y,
        // straight down, and -90 degrees takes it to +Y.
        c.rotation = glm::angleAxis(glm::radians(k.pitchDegrees), glm::vec3(1, 0, 0));
        scene.cameras = {c};
        scene.meshes = {mesh(Primitive::Plane, glm::mat4(1.0f), {0, 1, 0, 1})};
        const auto [green, centre] = draw(scene).find(greenish);
        EXPECT_EQ(green > 0, k.visible) << k.name;
    }
}

TEST_F(RenderSmoke, SpritesShowTheirImageUnmirroredFromTheFront) {
    FrameScene scene;
    scene.cameras = {camera()};
    scene.sprites = {{"halves", placed({0, 0, 3}, glm::vec3(2.0f)), {1, 1, 1, 1}, 0},
                     {"no such image", placed({0, 1.2f, 3}, glm::vec3(0.5f)), {1, 1, 1, 1}, 0}};
    const Pixels image = draw(scene);
    const auto [blue, blueCentre] = image.find(bluish);
    const auto [yellow, yellowCentre] = image.find(yellowish);
    ASSERT_GT(blue, 50);
    ASSERT_GT(yellow, 50);
    EXPECT_LT(blueCentre.x, yellowCentre.x) << "the image's left pixel must show on the left";
    const auto [magenta, unused] =
        image.find([](glm::u8vec4 p) { return p.r > 200 && p.b > 200 && p.g < 60; });
    EXPECT_GT(magenta, 10) << "a missing image shows as magenta";
    // Taking the list also empties it, so the second call finds nothing. The names are gathered
    // while drawing, so this has to come after draw.
    EXPECT_EQ(textures_->takeMissing(), std::vector<std::string>{"no such image"});
    EXPECT_TRUE(textures_->takeMissing().empty()) << "each missing name is reported once";
}

TEST_F(RenderSmoke, LabelsDrawAtTheirPointAndHideBehindGeometry) {
    FrameScene scene;
    scene.cameras = {camera()};
    scene.labels = {{"HELLO", {-1.5f, 0, 5}, {1, 1, 1, 1}, 0.6f, 0},
                    {"HIDDEN", {1.5f, 0, 9}, {1, 1, 1, 1}, 0.6f, 0}};
    // The wall spans x from 0 to 3 at z = 6, so its right edge is seen at a slope of about 0.5.
    // The hidden label's anchor, 1.5 across at z = 9, is at about 0.17, well inside it.
    scene.meshes = {mesh(Primitive::Box, placed({1.5f, 0, 6}, glm::vec3(3, 2, 0.2f)), {0, 0, 1, 1})};
    const Pixels image = draw(scene);
    const auto [white, centre] = image.find(whitish);
    ASSERT_GT(white, 20) << "the label in the open is missing";
    EXPECT_LT(centre.x, kSize.x * 0.5f) << "only the label left of centre is in the open";
    const auto [whiteRight, unused] = image.find(whitish, {kSize.x / 2, 0, kSize.x / 2, kSize.y});
    EXPECT_EQ(whiteRight, 0) << "the label behind the wall must be hidden";
}

// A faded wall hides nothing: the green box behind it shows through, tinted by the wall.
TEST_F(RenderSmoke, AFadedWallLetsWhatIsBehindItShowThrough) {
    FrameScene scene;
    scene.cameras = {camera()};
    MeshDraw wall = mesh(Primitive::Box, placed({0, 0, 4}, glm::vec3(6, 4, 0.2f)), {0, 0, 1, 1});
    scene.meshes = {wall, mesh(Primitive::Box, placed({0, 0, 8}, glm::vec3(2)), {0, 1, 0, 1})};
    const glm::ivec4 middle{kSize.x / 2 - 10, kSize.y / 2 - 10, 20, 20};
    // Tests green alone, because the blue wall is mixed into what shows through and greenish would
    // reject that blend.
    const auto seenThrough = [](glm::u8vec4 p) { return p.g > 60; };
    EXPECT_EQ(draw(scene).find(seenThrough, middle).first, 0) << "a solid wall hides the box";
    scene.meshes[0].faded = true;
    // The area is 20 by 20 pixels, so 400 means the green shows at every pixel of it. Only the
    // flag differs from the solid draw, so the change comes from fading.
    EXPECT_EQ(draw(scene).find(seenThrough, middle).first, 400) << "the box shows through the faded wall";
}

} // namespace
} // namespace engine::render
