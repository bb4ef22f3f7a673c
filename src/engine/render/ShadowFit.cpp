#include "engine/render/ShadowFit.hpp"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

namespace engine::render {

std::array<glm::vec4, 6> frustumPlanes(const glm::mat4& viewProjection) {
    const glm::mat4 m = glm::transpose(viewProjection);
    const std::array<glm::vec4, 6> planes{m[3] + m[0], m[3] - m[0], m[3] + m[1],
                                          m[3] - m[1], m[3] + m[2], m[3] - m[2]};
    std::array<glm::vec4, 6> normalised{};
    for (std::size_t i = 0; i < planes.size(); ++i)
        normalised[i] = planes[i] / glm::length(glm::vec3(planes[i]));
    return normalised;
}

ShadowFit fitShadow(const CameraView& camera, float aspect, const glm::vec3& sunDirection, float distance,
                    int resolution, float reach) {
    const float nearZ = camera.nearClip;
    const float farZ = std::max(std::min(distance, camera.farClip), nearZ + 0.01f);
    // Squared tangent of the half-angle to a corner of the view.
    const float tanHalf = std::tan(glm::radians(camera.fieldOfView) * 0.5f);
    const float corner2 = tanHalf * tanHalf * (1.0f + aspect * aspect);
    // The smallest sphere through both the near and the far corners has its centre on
    // the view axis; past the far plane it would not be the smallest, so it stops there.
    const float centreZ = std::min(farZ, 0.5f * (nearZ + farZ) * (1.0f + corner2));
    const float toFar = std::hypot(farZ - centreZ, farZ * std::sqrt(corner2));
    const float toNear = std::hypot(centreZ - nearZ, nearZ * std::sqrt(corner2));
    // Rounded up to a whole centimetre so float noise never changes the texel size.
    const float radius = std::ceil(std::max(toFar, toNear) * 100.0f) / 100.0f;

    const glm::vec3 forward = glm::normalize(camera.rotation) * glm::vec3(0.0f, 0.0f, 1.0f);
    const glm::vec3 centre = camera.position + forward * centreZ;

    const glm::vec3 along = glm::length(sunDirection) > 1e-6f ? glm::normalize(sunDirection)
                                                              : glm::vec3(0.0f, -1.0f, 0.0f);
    const glm::vec3 up = std::abs(along.y) > 0.99f ? glm::vec3(0.0f, 0.0f, 1.0f) : glm::vec3(0.0f, 1.0f, 0.0f);
    const glm::mat4 turn = glm::lookAt(glm::vec3(0.0f), along, up);

    const float texel = 2.0f * radius / static_cast<float>(std::max(resolution, 1));
    const glm::vec3 inLight(turn * glm::vec4(centre, 1.0f));
    // The box's eye sits toward the sun from the sphere; the sun looks down its -Z.
    const glm::vec3 eye(std::floor(inLight.x / texel) * texel, std::floor(inLight.y / texel) * texel,
                        inLight.z + radius + reach);
    const glm::mat4 view = glm::translate(glm::mat4(1.0f), -eye) * turn;
    const glm::mat4 projection = glm::ortho(-radius, radius, -radius, radius, 0.0f, 2.0f * radius + reach);

    ShadowFit fit;
    fit.viewProjection = projection * view;
    fit.frustum = frustumPlanes(fit.viewProjection);
    fit.texelSize = texel;
    fit.texelUv = 1.0f / static_cast<float>(std::max(resolution, 1));
    fit.distance = farZ;
    return fit;
}

} // namespace engine::render
