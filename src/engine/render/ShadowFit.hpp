#pragma once

#include "engine/render/FrameScene.hpp"

#include <array>

namespace engine::render {

// The sun's view for one camera's shadows: an orthographic box along the sunlight
// around the part of the camera's view nearer than `distance`.
struct ShadowFit {
    glm::mat4 viewProjection{1.0f};     // world to the shadow map's clip space
    std::array<glm::vec4, 6> frustum{}; // inward planes of the box (xyz normal, w offset), world space
    float texelSize = 0.0f;             // metres one shadow-map texel covers
    float texelUv = 0.0f;               // one texel in map coordinates (0..1 across)
    float distance = 0.0f;              // from the camera, where shadows end (m)
};

// The box holds a sphere around the view's near part whose size depends only on the
// lens, never on where the camera looks, and its centre moves in whole texels; so
// shadow edges neither swim nor crawl as the camera turns and drives. Casters up to
// `reach` metres beyond the sphere toward the sun still cast into it.
ShadowFit fitShadow(const CameraView& camera, float aspect, const glm::vec3& sunDirection, float distance,
                    int resolution, float reach);

// Inward planes (left, right, bottom, top, near, far) of a clip-space box, each
// normalised so that a sphere test can compare against its radius.
std::array<glm::vec4, 6> frustumPlanes(const glm::mat4& viewProjection);

} // namespace engine::render
