/*
 * Checks small behaviours that move or turn an object on each frame: following, pointing, rising,
 * chasing, and flying until a lifetime ends. Pair builds a node with one component plus a target,
 * and the test links the two before the first frame. The bullet test builds its own world because
 * it needs time to pass before the bullet exists.
 */
#include "DrivingWorld.hpp"
#include "driving/Bullet.hpp"
#include "driving/DelItSelf.hpp"
#include "driving/TargetPod.hpp"
#include "driving/enem.hpp"
#include "driving/targetflow.hpp"

#include <gtest/gtest.h>

namespace game::testing {
namespace {

struct Pair {
    DrivingWorld world;
    engine::GameObject* node = nullptr;
    engine::GameObject* target = nullptr;

    // Returns the component the load callback created. The target is placed but not linked, so a
    // component that needs one must be given it before the world steps.
    template <class T> T& build(engine::Vec3 nodeAt, engine::Vec3 targetAt) {
        T* component = nullptr;
        world.load([&](engine::Scene& s) {
            target = &object(s, "Target", targetAt);
            node = &object(s, "Node", nodeAt);
            component = &add<T>(*node);
        });
        return *component;
    }
    engine::Vec3 at() const { return node->transform().position(); }
};

TEST(targetflow, FollowsTheTargetsGroundPositionAtItsOwnHeight) {
    Pair p;
    auto& follower = p.build<targetflow>({0, 12, 0}, {3, 1, -2});
    follower.target = p.target;
    p.world.frame();
    EXPECT_EQ(p.at(), engine::Vec3(3, 12, -2));
    p.target->transform().setPosition({-5, -40, 7});
    p.world.frame();
    EXPECT_EQ(p.at(), engine::Vec3(-5, 12, 7));
}

TEST(TargetPod, PointsItsForwardAtTheTarget) {
    Pair p;
    auto& arrow = p.build<TargetPod>({1, 3, 1}, {9, 3, -5});
    arrow.arrowTarget = p.target;
    // The first goal is level with the arrow and the second is 3 m lower, so both the turn and the
    // tilt are tested.
    for (engine::Vec3 goal : {engine::Vec3(9, 3, -5), engine::Vec3(-4, 0, 2)}) {
        p.target->transform().setPosition(goal);
        p.world.frame();
        const engine::Vec3 towards = glm::normalize(goal - p.at());
        EXPECT_NEAR(glm::dot(p.node->transform().forward(), towards), 1.0f, 1e-5f);
    }
}

TEST(DelItSelf, RisesATenthOfAMetrePerFrameWhateverTheFrameTime) {
    for (float dt : {1.0f / 60.0f, 1.0f / 15.0f}) {
        Pair p;
        p.build<DelItSelf>({0, 2, 0}, {0, 0, 0});
        for (int i = 0; i < 10; ++i)
            p.world.frame({}, dt);
        // Ten frames of 0.1 m lift it from 2 to 3, whether they last 0.17 s or 0.67 s.
        EXPECT_NEAR(p.at().y, 3.0f, 1e-4f) << "frame time " << dt;
    }
}

TEST(enem, MovesAtOneMetrePerSecondAndStopsOnItsTarget) {
    Pair p;
    auto& mover = p.build<enem>({0, 0, 0}, {0, 0, 3});
    mover.Target = p.target;
    p.world.seconds(1.0f);
    EXPECT_NEAR(p.at().z, 1.0f, 0.02f);
    // Four seconds at 1 m/s is one more than the 3 m need, so an overshoot would show.
    p.world.seconds(3.0f);
    EXPECT_EQ(p.at(), engine::Vec3(0, 0, 3)) << "it lands on the target and stays";
    p.target->transform().setPosition({4, 0, 3});
    p.world.seconds(2.0f);
    EXPECT_NEAR(p.at().x, 2.0f, 0.02f) << "a target that moves is followed at the same pace";
}

TEST(Bullet, FliesForwardInGameTimeAndGoesAfterTwoSecondsOfRealTime) {
    DrivingWorld world;
    world.seconds(1.0f); // real time since start-up is no longer zero
    world.load([](engine::Scene& s) {
        engine::GameObject& b = object(s, "Bullet", {0, 1, 0});
        b.transform().setLocalEulerAngles({0, 90, 0});
        add<Bullet>(b);
    });
    // Looks the bullet up afresh each time, since a kept pointer would dangle once it is
    // destroyed.
    auto bullet = [&] { return world.scene().findByName("Bullet", true); };
    world.seconds(1.0f);
    ASSERT_NE(bullet(), nullptr);
    EXPECT_NEAR(bullet()->transform().position().x, 0.8f, 0.02f) << "along its own forward, world +x";
    world.engine.clock().setTimeScale(0.0f);
    // Real age is now 1.9 s, just short of the limit; the next 0.2 s takes it to 2.1 s.
    world.seconds(0.9f);
    ASSERT_NE(bullet(), nullptr);
    EXPECT_NEAR(bullet()->transform().position().x, 0.8f, 0.02f) << "it stops with the game clock";
    world.seconds(0.2f);
    EXPECT_EQ(bullet(), nullptr) << "its lifetime counts real time";
}

} // namespace
} // namespace game::testing
