#pragma once

#include "engine/render/FrameScene.hpp"

#include <array>

namespace engine::render {

// What every drawing pass needs to know about the camera it draws for.
struct CameraPass {
    const FrameScene* scene = nullptr;
    const CameraView* camera = nullptr;
    glm::mat4 view{1.0f}; // world to GL eye space
    glm::mat4 projection{1.0f};
    glm::mat4 viewProjection{1.0f};
    std::array<glm::vec4, 6> frustum{}; // inward planes (xyz normal, w offset), world space
    glm::ivec4 viewport{0};             // pixels

    bool sees(int layer) const { return onLayer(camera->cullingMask, layer); }
    bool sphereVisible(const glm::vec3& centre, float radius) const {
        for (const glm::vec4& plane : frustum) {
            if (glm::dot(glm::vec3(plane), centre) + plane.w < -radius) return false;
        }
        return true;
    }
    // Distance along the camera's forward; larger is farther.
    float depthOf(const glm::vec3& world) const { return -(view * glm::vec4(world, 1.0f)).z; }
};

CameraPass makeCameraPass(const FrameScene& scene, const CameraView& camera, glm::ivec2 screenSize);

} // namespace engine::render
