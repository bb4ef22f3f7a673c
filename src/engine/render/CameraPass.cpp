#include "engine/render/CameraPass.hpp"

#include "engine/render/CameraMath.hpp"

namespace engine::render {

CameraPass makeCameraPass(const FrameScene& scene, const CameraView& camera, glm::ivec2 screenSize) {
    CameraPass pass;
    pass.scene = &scene;
    pass.camera = &camera;
    pass.viewport = viewportPixels(camera, screenSize);
    const float aspect = pass.viewport.w > 0 ? static_cast<float>(pass.viewport.z) / pass.viewport.w : 1.0f;
    pass.view = viewMatrix(camera);
    pass.projection = projectionMatrix(camera, aspect);
    pass.viewProjection = pass.projection * pass.view;
    // Planes straight from the rows of the view-projection matrix (left, right,
    // bottom, top, near, far), normalised so a sphere test can use its radius.
    const glm::mat4 m = glm::transpose(pass.viewProjection);
    const std::array<glm::vec4, 6> planes{m[3] + m[0], m[3] - m[0], m[3] + m[1],
                                          m[3] - m[1], m[3] + m[2], m[3] - m[2]};
    for (std::size_t i = 0; i < planes.size(); ++i) {
        pass.frustum[i] = planes[i] / glm::length(glm::vec3(planes[i]));
    }
    return pass;
}

} // namespace engine::render
