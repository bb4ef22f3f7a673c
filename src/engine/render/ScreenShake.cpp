/*
 * Counts a running shake down by the frame's time and shifts the cameras that clear to sky or a
 * solid colour by two fading sine waves.
 */
#include "engine/render/ScreenShake.hpp"

#include <algorithm>
#include <cmath>

namespace engine::render {

void ScreenShake::apply(FrameScene& frame, float dt) {
    if (remaining_ <= 0.0f) return;
    remaining_ = std::max(0.0f, remaining_ - dt);
    const float t = kLength - remaining_;
    const float fade = remaining_ / kLength;
    // Two unrelated frequencies, so the jolt does not trace a line.
    const glm::vec2 offset = kAmplitude * fade * glm::vec2(std::sin(t * 53.0f), std::sin(t * 41.0f + 1.0f));
    for (CameraView& camera : frame.cameras) {
        if (camera.clear != ClearMode::Sky && camera.clear != ClearMode::SolidColor) continue;
        // Turned into the camera's axes, the offset stays in the picture plane.
        camera.position += camera.rotation * glm::vec3(offset, 0.0f);
    }
}

} // namespace engine::render
