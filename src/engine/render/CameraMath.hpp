#pragma once

// Camera maths shared by the renderer, pointer hit tests and headless runs, so a
// point drawn at a pixel and a ray cast through that pixel always agree.
// Screen points are in pixels with the origin at the bottom left, y up; their z is
// the distance in front of the camera along its forward axis (m).

#include "engine/render/FrameScene.hpp"

namespace engine::render {

struct Ray {
    glm::vec3 origin{0.0f};    // world start point (m)
    glm::vec3 direction{0.0f}; // unit world direction
};

// World to OpenGL eye space. The camera looks along its +Z but GL eye space looks
// down -Z, so this flips Z; that mirror also reverses triangle winding on screen.
glm::mat4 viewMatrix(const CameraView& camera);
glm::mat4 projectionMatrix(const CameraView& camera, float aspect);

// The camera's viewport in whole pixels: x, y from the bottom left, width, height.
glm::ivec4 viewportPixels(const CameraView& camera, glm::ivec2 screenSize);

glm::vec3 worldToScreen(const CameraView& camera, glm::ivec2 screenSize, const glm::vec3& world);
glm::vec3 screenToWorld(const CameraView& camera, glm::ivec2 screenSize, const glm::vec3& screen);
// Starts on the near plane and points away from the camera through the pixel.
Ray screenPointToRay(const CameraView& camera, glm::ivec2 screenSize, const glm::vec2& screen);

} // namespace engine::render
