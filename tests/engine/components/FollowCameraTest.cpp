/*
 * Checks where a follow camera places its view object relative to a target, and how it eases there
 * after the target moves or turns. The rig, the view and the target are separate objects. Tests
 * move the target, run frames and read the view's transform.
 */
#include "../core/TestEngine.hpp"

#include "engine/components/FollowCamera.hpp"

#include <gtest/gtest.h>

namespace engine {
namespace {

class FollowCameraTest : public ::testing::Test {
protected:
    void SetUp() override {
        t.load([this](Scene& s) {
            target = &s.createObject("Walker");
            target->transform().setPosition({10, 0, 5});
            view = &s.createObject("Camera");
            follow = &s.createObject("Rig").addComponent<FollowCamera>();
            follow->view = view;
            follow->target = target;
            follow->distance = 4.0f;
            follow->height = 3.0f;
            follow->lookHeight = 1.0f;
        });
        // The first frame puts the view straight at its resting place, so every test starts from a
        // settled camera.
        t.frames(1);
    }
    testing::TestEngine t;
    GameObject* target = nullptr;
    GameObject* view = nullptr;
    FollowCamera* follow = nullptr;
};

TEST_F(FollowCameraTest, StartsBehindAndAboveLookingAtTheTarget) {
    // The target at (10, 0, 5) faces +z, so 4 behind and 3 up is (10, 3, 1). It looks at a point 1
    // above the target.
    EXPECT_NEAR(glm::distance(view->transform().position(), Vec3(10, 3, 1)), 0.0f, 1e-4f);
    const Vec3 toLook = glm::normalize(Vec3(10, 1, 5) - view->transform().position());
    EXPECT_NEAR(glm::dot(view->transform().forward(), toLook), 1.0f, 1e-5f);
}

TEST_F(FollowCameraTest, EasesAfterATurnedTargetAndSettlesBehindIt) {
    target->transform().setPositionAndRotation({0, 0, 0}, quatFromEuler({0, 90, 0})); // now facing +x
    t.frames(1);
    const Vec3 behind{-4, 3, 0};
    const float firstGap = glm::distance(view->transform().position(), behind);
    EXPECT_GT(firstGap, 1.0f) << "one frame closes only part of the gap";
    t.seconds(3.0);
    EXPECT_NEAR(glm::distance(view->transform().position(), behind), 0.0f, 1e-3f);
}

TEST_F(FollowCameraTest, TheEaseDoesNotDependOnTheFrameRate) {
    target->transform().setPosition({30, 0, 5});
    t.frames(30, 1.0f / 60.0f);
    const Vec3 at60 = view->transform().position();
    // Loads a fresh scene so that both runs start from the same settled view. Each then covers 0.5
    // s, as 30 frames at 60 a second or 15 at 30.
    SetUp();
    target->transform().setPosition({30, 0, 5});
    t.frames(15, 1.0f / 30.0f);
    EXPECT_NEAR(glm::distance(view->transform().position(), at60), 0.0f, 1e-3f);
}

} // namespace
} // namespace engine
