/*
 * Computes a camera's viewport, matrices and frustum planes once, so that the passes drawing for
 * it share the same values.
 */
#include "engine/render/CameraPass.hpp"

#include "engine/render/CameraMath.hpp"
#include "engine/render/ShadowFit.hpp"

namespace engine::render {

CameraPass makeCameraPass(const FrameScene& scene, const CameraView& camera, glm::ivec2 screenSize) {
    CameraPass pass;
    // Pointers are stored, not copies, so the scene and camera must outlive the pass.
    pass.scene = &scene;
    pass.camera = &camera;
    pass.viewport = viewportPixels(camera, screenSize);
    const float aspect = pass.viewport.w > 0 ? static_cast<float>(pass.viewport.z) / static_cast<float>(pass.viewport.w) : 1.0f;
    pass.view = viewMatrix(camera);
    pass.projection = projectionMatrix(camera, aspect);
    pass.viewProjection = pass.projection * pass.view;
    pass.frustum = frustumPlanes(pass.viewProjection);
    return pass;
}

} // namespace engine::render
