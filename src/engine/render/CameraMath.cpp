/*
 * Builds the camera matrices and converts points between world and screen. worldToScreen goes
 * through the matrices, while screenToWorld rebuilds the point from the field of view, so a change
 * to one must be matched in the other. Both take their viewport from viewportPixels and their
 * aspect from aspectOf.
 */
#include "engine/render/CameraMath.hpp"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

namespace engine::render {

glm::mat4 viewMatrix(const CameraView& camera) {
    // The rotation is normalized because a quaternion of another length would not convert to a
    // pure rotation.
    const glm::mat4 cameraToWorld =
        glm::translate(glm::mat4(1.0f), camera.position) * glm::mat4_cast(glm::normalize(camera.rotation));
    const glm::mat4 flipZ = glm::scale(glm::mat4(1.0f), glm::vec3(1.0f, 1.0f, -1.0f));
    // The flip stands on the left so that it acts last, in camera space: a point 5 m ahead goes
    // from z = 5 to z = -5.
    return flipZ * glm::inverse(cameraToWorld);
}

glm::mat4 projectionMatrix(const CameraView& camera, float aspect) {
    return glm::perspective(glm::radians(camera.fieldOfView), std::max(aspect, 1e-6f), camera.nearClip,
                            camera.farClip);
}

glm::ivec4 viewportPixels(const CameraView& camera, glm::ivec2 screenSize) {
    const glm::vec2 size(screenSize);
    const glm::vec4 v = glm::clamp(camera.viewport, glm::vec4(0.0f), glm::vec4(1.0f));
    // Edges are rounded, not sizes, so neighbouring viewports share an edge. On a 101-pixel width,
    // halves become 0..51 and 51..101; rounding each width would give 51 twice.
    const int x0 = static_cast<int>(std::lround(v.x * size.x));
    const int y0 = static_cast<int>(std::lround(v.y * size.y));
    const int x1 = static_cast<int>(std::lround(std::min(v.x + v.z, 1.0f) * size.x));
    const int y1 = static_cast<int>(std::lround(std::min(v.y + v.w, 1.0f) * size.y));
    return {x0, y0, x1 - x0, y1 - y0};
}

namespace {

float aspectOf(const glm::ivec4& viewport) {
    return viewport.w > 0 ? static_cast<float>(viewport.z) / static_cast<float>(viewport.w) : 1.0f;
}

glm::mat4 viewProjection(const CameraView& camera, const glm::ivec4& viewport) {
    return projectionMatrix(camera, aspectOf(viewport)) * viewMatrix(camera);
}

} // namespace

glm::vec3 worldToScreen(const CameraView& camera, glm::ivec2 screenSize, const glm::vec3& world) {
    const glm::ivec4 vp = viewportPixels(camera, screenSize);
    const glm::vec4 clip = viewProjection(camera, vp) * glm::vec4(world, 1.0f);
    const float w = std::abs(clip.w) > 1e-12f ? clip.w : 1e-12f;
    const glm::vec2 ndc = glm::vec2(clip) / w;
    const glm::vec2 pixel = glm::vec2(vp.x, vp.y) + (ndc * 0.5f + 0.5f) * glm::vec2(vp.z, vp.w);
    // GL clip w is the eye-space -z, which is the distance along the camera's forward.
    return {pixel, clip.w};
}

glm::vec3 screenToWorld(const CameraView& camera, glm::ivec2 screenSize, const glm::vec3& screen) {
    const glm::ivec4 vp = viewportPixels(camera, screenSize);
    const glm::vec2 ndc =
        (glm::vec2(screen) - glm::vec2(vp.x, vp.y)) / glm::max(glm::vec2(vp.z, vp.w), 1.0f) * 2.0f - 1.0f;
    const float tanHalf = std::tan(glm::radians(camera.fieldOfView) * 0.5f);
    // Half the view's height at a depth is tanHalf times that depth: at 60 degrees and 10 m, the
    // top edge lies 5.77 m up. Camera space has +Z forward here, so no flip is needed.
    const glm::vec3 local(ndc.x * tanHalf * aspectOf(vp) * screen.z, ndc.y * tanHalf * screen.z, screen.z);
    return camera.position + glm::normalize(camera.rotation) * local;
}

Ray screenPointToRay(const CameraView& camera, glm::ivec2 screenSize, const glm::vec2& screen) {
    // Two depths under the same pixel give the direction, so farClip must differ from nearClip.
    const glm::vec3 nearPoint = screenToWorld(camera, screenSize, {screen, camera.nearClip});
    const glm::vec3 farPoint = screenToWorld(camera, screenSize, {screen, camera.farClip});
    return {nearPoint, glm::normalize(farPoint - nearPoint)};
}

} // namespace engine::render
