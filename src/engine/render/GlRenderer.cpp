#include "engine/render/GlRenderer.hpp"

#include "engine/render/MeshPass.hpp"
#include "engine/render/SkyPass.hpp"
#include "engine/render/SpritePass.hpp"
#include "engine/render/TextPass.hpp"

#include <algorithm>
#include <vector>

namespace engine::render {

struct GlRenderer::Passes {
    SkyPass sky;
    MeshPass meshes;
    SpritePass sprites;
    TextPass text;
};

GlRenderer::GlRenderer(TextureCache& textures) : textures_(textures), passes_(std::make_unique<Passes>()) {}

GlRenderer::~GlRenderer() = default;

namespace {

void clearCamera(const CameraView& camera) {
    switch (camera.clear) {
    case ClearMode::Sky:
    case ClearMode::DepthOnly:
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

} // namespace

void GlRenderer::draw(const FrameScene& scene, glm::ivec2 drawableSize) {
    glDisable(GL_SCISSOR_TEST);
    glViewport(0, 0, drawableSize.x, drawableSize.y);
    glDepthMask(GL_TRUE);
    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);

    std::vector<const CameraView*> order;
    for (const CameraView& camera : scene.cameras)
        order.push_back(&camera);
    std::stable_sort(order.begin(), order.end(),
                     [](const CameraView* a, const CameraView* b) { return a->depth < b->depth; });

    glEnable(GL_SCISSOR_TEST);
    for (const CameraView* camera : order) {
        const CameraPass pass = makeCameraPass(scene, *camera, drawableSize);
        if (pass.viewport.z <= 0 || pass.viewport.w <= 0) continue;
        glViewport(pass.viewport.x, pass.viewport.y, pass.viewport.z, pass.viewport.w);
        glScissor(pass.viewport.x, pass.viewport.y, pass.viewport.z, pass.viewport.w);
        clearCamera(*camera);
        passes_->meshes.prepare(pass);
        passes_->meshes.drawOpaque(pass);
        if (camera->clear == ClearMode::Sky) passes_->sky.draw(pass);
        passes_->meshes.drawBlended(pass);
        passes_->sprites.draw(pass, textures_);
        passes_->text.draw(pass);
    }
    // Leave the state the GUI backend and the next frame expect.
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_DEPTH_TEST);
    glViewport(0, 0, drawableSize.x, drawableSize.y);
    glUseProgram(0);
}

} // namespace engine::render
