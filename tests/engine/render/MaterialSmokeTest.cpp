// Materials as they are drawn, in a hidden window read back: their colour and the
// renderer's tint, textures laid by size on primitives of any scale, and models drawn
// part by part in their own materials. Needs an X display; CI runs the tests under
// xvfb-run.

#include "RenderedPixels.hpp"
#include "SharedTestWindow.hpp"
#include "engine/assets/Mesh.hpp"
#include "engine/render/GlRenderer.hpp"
#include "engine/assets/Material.hpp"
#include "engine/render/Screenshot.hpp"
#include "engine/render/TextureCache.hpp"

#include <array>
#include <glm/gtc/matrix_transform.hpp>
#include <gtest/gtest.h>
#include <memory>

namespace engine::render {
namespace {

constexpr glm::ivec2 kSize{320, 192};

glm::mat4 placed(glm::vec3 position, glm::vec3 scale = glm::vec3(1.0f)) {
    return glm::scale(glm::translate(glm::mat4(1.0f), position), scale);
}

bool reddish(glm::u8vec4 p) {
    return p.r > 90 && p.g < 60 && p.b < 60;
}
bool greenish(glm::u8vec4 p) {
    return p.g > 90 && p.r < 60 && p.b < 60;
}
bool bluish(glm::u8vec4 p) {
    return p.b > 120 && p.r < 60 && p.g < 80;
}
bool yellowish(glm::u8vec4 p) {
    return p.r > 120 && p.g > 120 && p.b < 60;
}

const assets::MaterialTable kTable = assets::MaterialTable::parse(R"({
    "red": {"color": [1, 0, 0]},
    "green": {"color": [0, 1, 0]},
    "tinted white": {"tint": true},
    "halves": {"texture": "halves", "mapping": "metres", "tile": [1, 1]}
})",
                                                  "test", {});

// A camera straight in front of the scene, the sun behind it so faces turned to it are lit.
FrameScene facing() {
    FrameScene scene;
    CameraView c;
    c.clear = ClearMode::SolidColor;
    c.background = {0, 0, 0, 1};
    scene.cameras = {c};
    scene.light.sunDirection = {0, 0, 1};
    scene.fog.enabled = false;
    scene.materials = &kTable;
    return scene;
}

class MaterialSmoke : public ::testing::Test {
  protected:
    void SetUp() override {
        window_ = sharedTestWindow(kSize);
        if (window_ == nullptr) GTEST_SKIP() << "no DISPLAY: run under xvfb-run to draw real frames";
        const auto images = [this](std::string_view name) -> const ImageView* {
            return name == "halves" ? &halves_ : nullptr;
        };
        textures_ = std::make_unique<TextureCache>(images);
        renderer_ = std::make_unique<GlRenderer>(*textures_, images);
    }

    Pixels draw(const FrameScene& scene) {
        const glm::ivec2 size = window_->drawableSize();
        renderer_->draw(scene, size);
        return {size, readPixels(size)};
    }

    // A 2 x 1 image: left pixel blue, right pixel yellow.
    std::array<std::uint8_t, 8> halvesPixels_{0, 0, 255, 255, 255, 255, 0, 255};
    ImageView halves_{2, 1, halvesPixels_.data()};
    Window* window_ = nullptr;
    std::unique_ptr<TextureCache> textures_;
    std::unique_ptr<GlRenderer> renderer_;
};

TEST_F(MaterialSmoke, AMaterialKeepsItsOwnColourUnlessItTakesTheRenderersTint) {
    FrameScene scene = facing();
    MeshDraw own;
    own.model = placed({-1.2f, 0, 5});
    own.color = {0, 1, 0, 1}; // ignored: the material is not tinted
    own.material = kTable.indexOf("red");
    MeshDraw tinted = own;
    tinted.model = placed({1.2f, 0, 5});
    tinted.material = kTable.indexOf("tinted white");
    scene.meshes = {own, tinted};
    const Pixels image = draw(scene);
    const auto [red, redAt] = image.find(reddish);
    const auto [green, greenAt] = image.find(greenish);
    ASSERT_GT(red, 100);
    ASSERT_GT(green, 100);
    EXPECT_LT(redAt.x, kSize.x * 0.5f) << "the red material keeps its colour";
    EXPECT_GT(greenAt.x, kSize.x * 0.5f) << "the tinted one takes the renderer's green";
}

// A wall 4 m wide, textured a repeat per metre, shows its texture four times across;
// the same texture on a wall 2 m wide shows it twice: the repeat follows the size, not
// the primitive.
TEST_F(MaterialSmoke, TexturesLaidByMetresRepeatWithTheSizeOfTheFace) {
    for (const float width : {4.0f, 2.0f}) {
        FrameScene scene = facing();
        MeshDraw wall;
        wall.model = placed({0, 0, 6}, {width, 1, 0.1f});
        wall.material = kTable.indexOf("halves");
        scene.meshes = {wall};
        const Pixels image = draw(scene);
        int changes = 0;
        bool wasBlue = false;
        bool seen = false;
        for (int x = 0; x < kSize.x; ++x) {
            const glm::u8vec4 p = image.at(x, kSize.y / 2);
            if (!bluish(p) && !yellowish(p)) continue;
            if (seen && bluish(p) != wasBlue) ++changes;
            wasBlue = bluish(p);
            seen = true;
        }
        // Blue, yellow, blue, yellow... each metre holds one of each.
        EXPECT_NEAR(changes, static_cast<int>(2 * width) - 1, 1) << width << " m wide";
    }
}

TEST_F(MaterialSmoke, AModelDrawsEachPartInItsOwnMaterial) {
    assets::Mesh mesh;
    // Two quads side by side facing the camera (-Z), the left one "red", the right one "green".
    for (const float x : {-1.0f, 1.0f}) {
        const auto first = static_cast<std::uint32_t>(mesh.vertices.size());
        for (const glm::vec2 c : {glm::vec2(-0.8f, -0.8f), glm::vec2(-0.8f, 0.8f), glm::vec2(0.8f, 0.8f),
                                  glm::vec2(0.8f, -0.8f)})
            mesh.vertices.push_back({{x + c.x, c.y, 0}, {0, 0, -1}, {0, 0}, 1.0f});
        mesh.parts.push_back({x < 0 ? "red" : "green", static_cast<std::uint32_t>(mesh.indices.size()), 6});
        mesh.indices.insert(mesh.indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
    }
    mesh.boundsMin = {-1.8f, -0.8f, 0};
    mesh.boundsMax = {1.8f, 0.8f, 0};
    FrameScene scene = facing();
    MeshDraw draw;
    draw.mesh = &mesh;
    draw.model = placed({0, 0, 5});
    scene.meshes = {draw};
    const Pixels image = this->draw(scene);
    const auto [red, redAt] = image.find(reddish);
    const auto [green, greenAt] = image.find(greenish);
    ASSERT_GT(red, 100) << "the red part is missing (or faces the wrong way)";
    ASSERT_GT(green, 100);
    EXPECT_LT(redAt.x, greenAt.x);
}

} // namespace
} // namespace engine::render
