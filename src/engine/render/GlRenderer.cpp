/*
 * Turns one FrameScene into a finished frame by running the passes camera by camera. draw sorts
 * the cameras by depth and splits them in two: the world cameras go through drawCamera into the
 * scaled target, which is then presented at screen size, and the overlays go through drawCamera
 * straight onto the screen. The passes live in one Passes object and share its meshes and material
 * textures. Options set through setOptions are read afresh on each draw.
 */
#include "engine/render/GlRenderer.hpp"

#include "engine/assets/Material.hpp"
#include "engine/render/ContactShadowPass.hpp"
#include "engine/render/GpuMeshes.hpp"
#include "engine/render/MaterialTextures.hpp"
#include "engine/render/MeshPass.hpp"
#include "engine/render/ParticlePass.hpp"
#include "engine/render/ScaledTarget.hpp"
#include "engine/render/ShadowPass.hpp"
#include "engine/render/SkyPass.hpp"
#include "engine/render/SpritePass.hpp"
#include "engine/render/TextPass.hpp"

#include <algorithm>
#include <vector>

namespace engine::render {

struct GlRenderer::Passes {
    explicit Passes(const ImageLookup& images) : materialTextures(images) {}
    GpuMeshes gpuMeshes;
    MaterialTextures materialTextures;
    SkyPass sky;
    // Keeps references to the two members above, so they must stay declared before it: members are
    // built in this order and destroyed in reverse.
    MeshPass meshes{gpuMeshes, materialTextures};
    ContactShadowPass contactShadows;
    ParticlePass particles;
    SpritePass sprites;
    TextPass text;
    std::unique_ptr<ShadowPass> shadows; // made when first wanted: its map is the largest texture
};

GlRenderer::GlRenderer(TextureCache& textures, const ImageLookup& materialImages)
    : textures_(textures), passes_(std::make_unique<Passes>(materialImages)), scaled_(std::make_unique<ScaledTarget>()) {}

// Defined here because unique_ptr can only delete Passes and ScaledTarget where both types are
// complete.
GlRenderer::~GlRenderer() = default;

void GlRenderer::setOptions(const RenderOptions& options) {
    options_ = options;
    options_.renderScale = std::clamp(options.renderScale, 50, 100);
}

namespace {

bool clearsColour(const CameraView& camera) {
    return camera.clear == ClearMode::Sky || camera.clear == ClearMode::SolidColor;
}

void clearCamera(const CameraView& camera) {
    switch (camera.clear) {
    case ClearMode::Sky:
    case ClearMode::DepthOnly:
        // Sky leaves the colour alone, since the sky pass paints it later in drawCamera.
        glClear(GL_DEPTH_BUFFER_BIT);
        break;
    case ClearMode::SolidColor:
        glClearColor(camera.background.r, camera.background.g, camera.background.b, camera.background.a);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        break;
    case ClearMode::Nothing:
        break;
    }
}

void clearScreen(glm::ivec2 size) {
    // glClear obeys the scissor box and the depth mask, so both are reset first; otherwise a
    // leftover from earlier drawing could keep part of the old frame.
    glDisable(GL_SCISSOR_TEST);
    glViewport(0, 0, size.x, size.y);
    glDepthMask(GL_TRUE);
    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

} // namespace

void GlRenderer::drawCamera(const FrameScene& scene, const CameraView& camera, glm::ivec2 targetSize,
                            bool world) {
    const CameraPass pass = makeCameraPass(scene, camera, targetSize);
    if (pass.viewport.z <= 0 || pass.viewport.w <= 0) return;
    passes_->meshes.prepare(pass);
    const ShadowFit* shadow = nullptr;
    GLuint shadowMap = 0;
    // Only world cameras that clear the colour get a shadow map; for the others the mesh pass
    // receives a null fit and texture 0.
    if (world && options_.shadows && clearsColour(camera)) {
        // The map shrinks with the render scale, so at 50 percent it has half the full resolution
        // per side. A changed scale rebuilds the pass below.
        const int resolution = ShadowPass::kFullResolution * options_.renderScale / 100;
        if (!passes_->shadows || passes_->shadows->resolution() != resolution)
            passes_->shadows = std::make_unique<ShadowPass>(resolution);
        shadow = &passes_->shadows->draw(pass, passes_->gpuMeshes);
        shadowMap = passes_->shadows->texture();
        // Makes the world's target current again after the shadow map, before the viewport is set
        // and colour is drawn.
        scaled_->bind();
    }
    glViewport(pass.viewport.x, pass.viewport.y, pass.viewport.z, pass.viewport.w);
    // The viewport does not limit glClear, so without the scissor a camera covering part of the
    // target would wipe the rest too.
    glEnable(GL_SCISSOR_TEST);
    glScissor(pass.viewport.x, pass.viewport.y, pass.viewport.z, pass.viewport.w);
    clearCamera(camera);
    passes_->meshes.drawOpaque(pass, shadow, shadowMap);
    passes_->contactShadows.draw(pass);
    // Comes after the opaque meshes and before the blended ones, so that see-through surfaces have
    // the sky behind them to blend with.
    if (camera.clear == ClearMode::Sky) passes_->sky.draw(pass);
    passes_->meshes.drawBlended(pass, shadow, shadowMap);
    if (options_.effects) passes_->particles.draw(pass);
    passes_->sprites.draw(pass, textures_);
    passes_->text.draw(pass);
    glDisable(GL_SCISSOR_TEST);
}

void GlRenderer::draw(const FrameScene& scene, glm::ivec2 drawableSize) {
    // Every texture of a new table at once, in the first frame, rather than one hitch
    // each time a surface first comes into view.
    if (scene.materials && scene.materials != preloaded_) {
        for (const assets::Material& m : scene.materials->all())
            if (!m.texture.empty()) passes_->materialTextures.texture(m.texture);
        preloaded_ = scene.materials;
    }
    std::vector<const CameraView*> order;
    for (const CameraView& camera : scene.cameras)
        order.push_back(&camera);
    // Sorts pointers into scene.cameras, leaving the scene as it is.
    std::stable_sort(order.begin(), order.end(),
                     [](const CameraView* a, const CameraView* b) { return a->depth < b->depth; });
    const auto lastWorld = std::find_if(order.rbegin(), order.rend(),
                                        [](const CameraView* c) { return clearsColour(*c); });
    // base() of a reverse iterator points one past the element found. With clear modes Sky,
    // DepthOnly, SolidColor, Nothing in depth order, the last clearing camera is the third, so
    // three cameras are world and one is overlay. With no clearing camera, all are overlays.
    const auto worldEnd = lastWorld == order.rend() ? order.begin() : lastWorld.base();

    // Adding 0.5 before the cut to int rounds to nearest: 1281 pixels at 50 percent give 641. The
    // lower bound of 1 keeps a tiny window from yielding an empty target.
    const glm::ivec2 worldSize =
        glm::max(glm::ivec2(glm::vec2(drawableSize) * (static_cast<float>(options_.renderScale) / 100.0f) + 0.5f),
                 glm::ivec2(1));
    ScaledTarget& scaled = *scaled_;
    scaled.use(worldSize == drawableSize ? glm::ivec2(0) : worldSize);
    scaled.bind();
    clearScreen(scaled.active() ? worldSize : drawableSize);
    for (auto it = order.begin(); it != worldEnd; ++it)
        drawCamera(scene, **it, scaled.active() ? worldSize : drawableSize, true);
    // Must happen between the two loops: the overlays draw at full size on top of the scaled-up
    // world.
    scaled.present(drawableSize);
    for (auto it = worldEnd; it != order.end(); ++it)
        drawCamera(scene, **it, drawableSize, false);

    // Leave the state the GUI backend and the next frame expect.
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_DEPTH_TEST);
    glViewport(0, 0, drawableSize.x, drawableSize.y);
    glUseProgram(0);
}

} // namespace engine::render
