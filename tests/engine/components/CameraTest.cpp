/*
 * Checks that a camera's conversions between world, screen and ray agree with one another. One
 * pitched and turned camera is used throughout, so a mistake on a single axis is not hidden by a
 * straight view.
 */
#include "../core/TestEngine.hpp"

#include "engine/components/Camera.hpp"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(CameraTest, WorldAndScreenPointsRoundTripAndRaysGoThroughThePoint) {
    testing::TestEngine t;
    Camera* cam = nullptr;
    t.load([&](Scene& s) {
        GameObject& o = s.createObject("Main Camera");
        o.setTag("MainCamera");
        o.transform().setPosition({0, 2, -10});
        o.transform().setEulerAngles({10, 20, 0});
        cam = &o.addComponent<Camera>();
    });
    t.engine.setScreenSize(1280, 768);
    EXPECT_EQ(Camera::main(t.scene()), cam);
    const Vec3 world{3, 1, 5};
    const Vec3 screen = cam->worldToScreenPoint(world);
    // The screen point's third component has to be passed back as well, since x and y alone fix
    // only a line of sight.
    const Vec3 back = cam->screenToWorldPoint(screen);
    EXPECT_NEAR(glm::distance(back, world), 0.0f, 1e-3f);
    const Ray ray = cam->screenPointToRay({screen.x, screen.y});
    const Vec3 toWorld = glm::normalize(world - ray.origin);
    // Two unit vectors have a dot product of 1 only when they point the same way, so the world
    // point lies on the ray.
    EXPECT_NEAR(glm::dot(toWorld, ray.direction), 1.0f, 1e-5f);

    // Right of the view is right on the screen, above is up.
    const Vec3 centre = cam->worldToScreenPoint(cam->transform().position() + cam->transform().forward() * 5.0f);
    // A point straight ahead lands in the middle of the 1280 by 768 screen, at 640, 384.
    EXPECT_NEAR(centre.x, 640.0f, 0.01f);
    EXPECT_NEAR(centre.y, 384.0f, 0.01f);
    EXPECT_GT(cam->worldToScreenPoint(cam->transform().position() + cam->transform().forward() * 5.0f +
                                      cam->transform().right())
                  .x,
              640.0f);
    EXPECT_GT(cam->worldToScreenPoint(cam->transform().position() + cam->transform().forward() * 5.0f +
                                      cam->transform().up())
                  .y,
              384.0f);
}

} // namespace
} // namespace engine
