/*
 * Drives a shake frame by frame and measures how far it moves the camera from its known start. A
 * started shake must move the world camera within bounds, leave the depth-only camera alone and
 * end by itself. Each step gets a freshly built frame, so offsets cannot pile up.
 */
#include "engine/render/ScreenShake.hpp"

#include <gtest/gtest.h>

namespace engine::render {
namespace {

FrameScene twoCameras() {
    FrameScene frame;
    CameraView world;
    world.position = {0, 5, -10};
    CameraView pads;
    pads.clear = ClearMode::DepthOnly;
    pads.position = {0, -1000, 0};
    frame.cameras = {world, pads};
    return frame;
}

TEST(ScreenShake, JoltsTheWorldCamerasForAMomentAndLeavesThePadsStill) {
    ScreenShake shake;
    FrameScene frame = twoCameras();
    shake.apply(frame, 0.016f);
    EXPECT_EQ(frame.cameras[0].position, glm::vec3(0, 5, -10)); // not started: no jolt

    shake.start();
    float largest = 0.0f;
    // The last step starts before kLength and runs past it, so the shake must be over after the
    // loop.
    for (float t = 0.0f; t < ScreenShake::kLength; t += 0.016f) {
        frame = twoCameras();
        shake.apply(frame, 0.016f);
        const glm::vec3 offset = frame.cameras[0].position - glm::vec3(0, 5, -10);
        largest = std::max(largest, glm::length(offset));
        EXPECT_LE(glm::length(offset), ScreenShake::kAmplitude * 1.5f);
        EXPECT_NEAR(offset.z, 0.0f, 1e-5f); // across the view, not into it
        EXPECT_EQ(frame.cameras[1].position, glm::vec3(0, -1000, 0));
    }
    // Without this lower bound, a shake that never moved the camera would pass.
    EXPECT_GT(largest, ScreenShake::kAmplitude * 0.3f);
    EXPECT_FALSE(shake.active());
    frame = twoCameras();
    shake.apply(frame, 0.016f);
    EXPECT_EQ(frame.cameras[0].position, glm::vec3(0, 5, -10));
}

} // namespace
} // namespace engine::render
