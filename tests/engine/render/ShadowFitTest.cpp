/*
 * Checks the light projection that fitShadow builds around a camera's near view. The helpers pose
 * a camera, turn the corners of its view into world points, and project those through the fit to
 * see whether they land inside the clip box. One test covers what the box must contain, the other
 * how its texel grid behaves when the camera turns or moves.
 */
#include "engine/render/ShadowFit.hpp"

#include "engine/render/CameraMath.hpp"

#include <cmath>
#include <glm/gtc/quaternion.hpp>
#include <gtest/gtest.h>

namespace engine::render {
namespace {

constexpr float kAspect = 1280.0f / 768.0f;
constexpr int kResolution = 2048;
constexpr float kDistance = 38.0f;
constexpr float kReach = 60.0f;
// The direction the light travels, so casters lie the opposite way. Its length is about 0.994, not
// 1, hence the normalize before it is scaled to metres.
const glm::vec3 kSun{-0.35f, -0.75f, 0.55f};

CameraView camera(glm::vec3 position, float yawDegrees, float pitchDegrees) {
    CameraView c;
    c.position = position;
    // Pitch applies first, then yaw about the world's up axis, so the camera never rolls. Positive
    // pitch looks down.
    c.rotation = glm::angleAxis(glm::radians(yawDegrees), glm::vec3(0, 1, 0)) *
                 glm::angleAxis(glm::radians(pitchDegrees), glm::vec3(1, 0, 0));
    return c;
}

// The corners of the camera's view between its near plane and `distance`.
std::vector<glm::vec3> viewSliceCorners(const CameraView& c, float distance) {
    std::vector<glm::vec3> corners;
    // Must keep the proportions of kAspect, or these corners would belong to a different view than
    // the one fitted.
    const glm::ivec2 screen(1280, 768);
    for (const float depth : {c.nearClip, distance})
        for (const glm::vec2 pixel : {glm::vec2(0, 0), glm::vec2(1280, 0), glm::vec2(0, 768), glm::vec2(1280, 768)})
            corners.push_back(screenToWorld(c, screen, {pixel, depth}));
    return corners;
}

glm::vec3 toClip(const ShadowFit& fit, glm::vec3 world) {
    const glm::vec4 clip = fit.viewProjection * glm::vec4(world, 1.0f);
    return glm::vec3(clip) / clip.w;
}

bool inBox(glm::vec3 ndc) {
    // The small margin lets a point lying exactly on a face pass despite float rounding.
    return std::abs(ndc.x) <= 1.0001f && std::abs(ndc.y) <= 1.0001f && std::abs(ndc.z) <= 1.0001f;
}

struct View {
    const char* name;
    glm::vec3 position;
    float yaw, pitch;
};
const View kViews[] = {
    {"chase view down the street", {0, 4, -10}, 0, 15},
    {"turned to the side", {12, 4, 30}, 90, 15},
    {"looking back at the sun", {-40, 2, 5}, 200, 0},
    {"from the plane, steeply down", {5, 120, -50}, 30, 70},
    {"straight up", {0, 2, 0}, 0, -89},
};

TEST(ShadowFit, HoldsTheNearViewAndCastersTowardTheSun) {
    for (const View& v : kViews) {
        const CameraView c = camera(v.position, v.yaw, v.pitch);
        const ShadowFit fit = fitShadow(c, kAspect, kSun, kDistance, kResolution, kReach);
        for (const glm::vec3& corner : viewSliceCorners(c, kDistance)) {
            EXPECT_TRUE(inBox(toClip(fit, corner))) << v.name << ": a corner of the view is outside";
            // A roof this far up the sunlight still shades the corner.
            const glm::vec3 caster = corner - glm::normalize(kSun) * (kReach * 0.99f);
            // The caster stands 59.4 m up the light, just inside the 60 m reach, so rounding at
            // the limit cannot decide the result.
            EXPECT_TRUE(inBox(toClip(fit, caster))) << v.name << ": a caster toward the sun is cut off";
        }
        EXPECT_FLOAT_EQ(fit.distance, kDistance) << v.name;
    }
}

// Texels the same size whichever way the camera looks, and a box that moves in whole
// texels: otherwise shadow edges shimmer as the camera turns and crawl as it drives.
TEST(ShadowFit, TexelsKeepTheirSizeAndPlaceAsTheCameraMoves) {
    // The reference for both checks below. The moved cameras repeat its yaw and pitch, so only
    // position differs.
    const ShadowFit first = fitShadow(camera(kViews[0].position, 0, 15), kAspect, kSun, kDistance, kResolution, kReach);
    for (const View& v : kViews) {
        const ShadowFit fit = fitShadow(camera(v.position, v.yaw, v.pitch), kAspect, kSun, kDistance, kResolution, kReach);
        EXPECT_FLOAT_EQ(fit.texelSize, first.texelSize) << v.name;
    }
    const glm::vec3 fixedPoint(3.0f, 0.0f, 7.0f);
    for (const float step : {0.013f, 0.37f, 2.9f}) {
        const ShadowFit moved =
            fitShadow(camera(kViews[0].position + glm::vec3(step, 0.0f, step * 0.7f), 0, 15), kAspect, kSun,
                      kDistance, kResolution, kReach);
        // Clip space is 2 wide and spans kResolution texels, so half the difference times 2048 is
        // the shift in texels: 0.0078125 in clip space is 8 texels.
        const glm::vec2 shift =
            (glm::vec2(toClip(moved, fixedPoint)) - glm::vec2(toClip(first, fixedPoint))) * 0.5f *
            static_cast<float>(kResolution);
        // A shift of 8.01 texels passes as rounding error; 8.4 fails, because the grid would have
        // slid under the fixed point.
        EXPECT_NEAR(shift.x, std::round(shift.x), 2e-2f) << "a move of " << step << " m";
        EXPECT_NEAR(shift.y, std::round(shift.y), 2e-2f) << "a move of " << step << " m";
    }
}

} // namespace
} // namespace engine::render
