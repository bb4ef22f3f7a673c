/*
 * Checks the mapping between world points and screen pixels in both directions, and the rays cast
 * through pixels. worldToScreen gives pixel coordinates plus a distance in z, and the other tests
 * feed that result back into screenToWorld or screenPointToRay to see whether they agree. Cameras
 * are built by small helpers, with rotation, viewport and field of view changed where a test needs
 * it.
 */
#include "engine/render/CameraMath.hpp"

#include <glm/gtc/quaternion.hpp>
#include <gtest/gtest.h>

namespace engine::render {
namespace {

constexpr glm::ivec2 kScreen{1280, 768};

// The default quaternion is written w first, so 1, 0, 0, 0 means no rotation. Fields not set here
// keep the defaults of CameraView.
CameraView cameraAt(glm::vec3 position, glm::quat rotation = glm::quat(1, 0, 0, 0)) {
    CameraView camera;
    camera.position = position;
    camera.rotation = rotation;
    return camera;
}

// A positive angle turns +Z towards +X, so yaw(90) makes the camera look along world +X.
glm::quat yaw(float degrees) {
    return glm::angleAxis(glm::radians(degrees), glm::vec3(0, 1, 0));
}

struct SideCase {
    const char* name;
    glm::vec3 cameraPosition;
    glm::quat cameraRotation;
    glm::vec3 world;
    int side;     // -1 left of centre, 0 on the centre line, +1 right
    int vertical; // -1 below centre, 0 on it, +1 above
};

TEST(CameraMath, WorldPointsLandOnTheExpectedSideOfTheScreen) {
    // The last row by hand: from (10, 2, 10) to (9, 3, 5) is (-1, 1, -5). Undoing the half turn
    // about Y gives (1, 1, 5), which is right, above and in front.
    const SideCase cases[] = {
        // The camera looks along its +Z with +X to the right and +Y up.
        {"right of the camera", {0, 0, 0}, yaw(0), {1, 0, 5}, +1, 0},
        {"above the camera", {0, 0, 0}, yaw(0), {0, 1, 5}, 0, +1},
        {"left and below", {0, 0, 0}, yaw(0), {-1, -1, 5}, -1, -1},
        // Turned 90 degrees about Y the camera looks along world +X; its right is world -Z.
        {"turned: ahead and to its right", {0, 0, 0}, yaw(90), {5, 0, -1}, +1, 0},
        {"moved and turned back", {10, 2, 10}, yaw(180), {9, 3, 5}, +1, +1},
    };
    for (const SideCase& c : cases) {
        const glm::vec3 screen =
            worldToScreen(cameraAt(c.cameraPosition, c.cameraRotation), kScreen, c.world);
        // Measured from the middle of the screen, (640, 384). Points above the camera must come
        // out positive, so screen y grows upwards.
        const glm::vec2 offset = glm::vec2(screen) - glm::vec2(kScreen) * 0.5f;
        // Half a pixel either way counts as centred, which absorbs rounding.
        const auto sign = [](float v) { return v > 0.5f ? 1 : (v < -0.5f ? -1 : 0); };
        EXPECT_EQ(sign(offset.x), c.side) << c.name;
        EXPECT_EQ(sign(offset.y), c.vertical) << c.name;
        EXPECT_GT(screen.z, 0.0f) << c.name << ": in front, so a positive distance";
    }
}

// The point (3, 0, 7) is about 7.6 away in a straight line, yet its z must be 7: sideways offset
// does not count, and points behind come out negative.
TEST(CameraMath, DistanceIsMeasuredAlongTheCameraForward) {
    const CameraView camera = cameraAt({0, 0, 0});
    EXPECT_NEAR(worldToScreen(camera, kScreen, {0, 0, 7}).z, 7.0f, 1e-4f);
    EXPECT_NEAR(worldToScreen(camera, kScreen, {3, 0, 7}).z, 7.0f, 1e-4f);
    EXPECT_LT(worldToScreen(camera, kScreen, {0, 0, -7}).z, 0.0f) << "behind the camera";
}

TEST(CameraMath, ScreenToWorldUndoesWorldToScreenInsideAViewport) {
    // The right factor applies first, so the camera is pitched by 20 degrees and then turned by
    // 35.
    CameraView camera =
        cameraAt({3, 4, -2}, yaw(35) * glm::angleAxis(glm::radians(20.0f), glm::vec3(1, 0, 0)));
    // Fractions of the screen as x, y, width and height: on 1280 by 768 this starts at pixel (640,
    // 192) and covers 640 by 384. An offset left out in one direction would show up.
    camera.viewport = {0.5f, 0.25f, 0.5f, 0.5f};
    camera.fieldOfView = 50.0f;
    for (const glm::vec3 world : {glm::vec3(5, 1, 6), glm::vec3(-2, 0, 9), glm::vec3(8, 3, 1)}) {
        const glm::vec3 screen = worldToScreen(camera, kScreen, world);
        // The z from worldToScreen goes in as well; a pixel alone fixes a line, not a point.
        const glm::vec3 back = screenToWorld(camera, kScreen, screen);
        EXPECT_NEAR(glm::distance(back, world), 0.0f, 1e-3f);
    }
}

TEST(CameraMath, TheViewportCentreIsTheCameraAxis) {
    CameraView camera = cameraAt({0, 0, 0});
    camera.viewport = {0.0f, 0.0f, 0.25f, 0.5f}; // lower left
    const glm::vec3 screen = worldToScreen(camera, kScreen, {0, 0, 10});
    // The viewport is 320 pixels wide from 0, so its centre lies at 160; likewise 384 high gives
    // 192.
    EXPECT_NEAR(screen.x, 1280 * 0.125f, 1e-2f);
    EXPECT_NEAR(screen.y, 768 * 0.25f, 1e-2f);
    EXPECT_EQ(viewportPixels(camera, kScreen), glm::ivec4(0, 0, 320, 384));
}

TEST(CameraMath, ARayThroughAPixelPassesThroughWhatIsDrawnThere) {
    const CameraView camera = cameraAt({1, 2, 3}, yaw(-60));
    const glm::vec3 target(-4, 1, 6);
    const glm::vec3 screen = worldToScreen(camera, kScreen, target);
    // The distance is dropped here, so the ray has to be found from the pixel alone.
    const Ray ray = screenPointToRay(camera, kScreen, glm::vec2(screen));
    EXPECT_NEAR(glm::length(ray.direction), 1.0f, 1e-5f);
    const glm::vec3 toTarget = target - ray.origin;
    // The point of the ray nearest to the target. The dot product is a length along the ray just
    // because the direction has length 1, as checked above.
    const glm::vec3 closest = ray.origin + ray.direction * glm::dot(toTarget, ray.direction);
    EXPECT_NEAR(glm::distance(closest, target), 0.0f, 1e-3f);
    EXPECT_NEAR(worldToScreen(camera, kScreen, ray.origin).z, camera.nearClip, 1e-4f)
        << "starts on the near plane";
}

} // namespace
} // namespace engine::render
