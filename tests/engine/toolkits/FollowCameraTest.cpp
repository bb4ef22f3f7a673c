#include "engine/toolkits/FollowCamera.hpp"

#include "../physics/PhysicsSceneFixture.hpp"
#include "engine/components/Camera.hpp"
#include "engine/physics/Raycast.hpp"

#include <gtest/gtest.h>
#include <vector>

namespace engine {
namespace {

using physicstest::add;
using physicstest::box;
using physicstest::near;
using physicstest::object;

// A walker at (10, 0, 5) facing +z on open ground, with a pack on his back, followed 4 m behind and 3 m up,
// looking at a point 1 m above him: the boom runs 4 m back and 2 m up from (10, 1, 5).
class FollowCameraTest : public ::testing::Test {
  protected:
    void SetUp() override { build({}); }

    void build(const std::function<void(Scene&)>& more) {
        p = std::make_unique<physicstest::PhysicsScene>();
        p->load([&](Scene& s) {
            physicstest::ground(s);
            target = &object(s, "Walker", {10, 0, 5});
            box(*target, {1, 2, 1}).center = {0, 1, 0};
            // His own colliders are never in the way, even where the boom runs through one.
            box(object(s, "Pack", {10, 1.6f, 4}, target), {0.8f, 0.8f, 0.5f});
            view = &object(s, "Camera", {0, 0, 0});
            add<Camera>(*view);
            follow = &add<FollowCamera>(object(s, "Rig", {0, 0, 0}));
            follow->view = view;
            follow->target = target;
            follow->distance = 4.0f;
            follow->height = 3.0f;
            follow->lookHeight = 1.0f;
            follow->followRate = 5.0f;
            if (more) more(s);
        });
        p->t.frames(1);
    }

    Vec3 at() const { return view->transform().position(); }
    bool seesTheTarget() {
        RaycastHit hit;
        const Vec3 pivot = target->transform().position() + Vec3(0, 1, 0);
        const Vec3 toView = at() - pivot;
        return !sphereCast(p->scene(), pivot, 0.01f, toView, hit, glm::length(toView), target);
    }

    std::unique_ptr<physicstest::PhysicsScene> p;
    GameObject* target = nullptr;
    GameObject* view = nullptr;
    FollowCamera* follow = nullptr;
};

TEST_F(FollowCameraTest, StandsBehindAndAboveLookingAtTheTarget) {
    EXPECT_TRUE(near(at(), {10, 3, 1}));
    const Vec3 toLook = glm::normalize(Vec3(10, 1, 5) - at());
    EXPECT_NEAR(glm::dot(view->transform().forward(), toLook), 1.0f, 1e-5f);
}

TEST_F(FollowCameraTest, LagsBehindATurnAndSettlesBehindTheTarget) {
    target->transform().setRotation(quatFromEuler({0, 90, 0})); // now facing +x
    p->t.frames(1);
    const Vec3 behind{6, 3, 5};
    EXPECT_GT(glm::distance(at(), behind), 1.0f) << "one frame swings only part of the way round";
    EXPECT_NEAR(glm::distance(at(), target->transform().position() + Vec3(0, 1, 0)), glm::sqrt(20.0f), 1e-3f)
        << "swinging, the view keeps its distance instead of cutting the corner";
    p->t.seconds(3.0);
    EXPECT_TRUE(near(at(), behind, 1e-3f));
}

TEST_F(FollowCameraTest, TheSwingDoesNotDependOnTheFrameRate) {
    target->transform().setRotation(quatFromEuler({0, 120, 0}));
    p->t.frames(30, 1.0f / 60.0f);
    const Vec3 at60 = at();
    SetUp();
    target->transform().setRotation(quatFromEuler({0, 120, 0}));
    p->t.frames(15, 1.0f / 30.0f);
    EXPECT_TRUE(near(at(), at60, 1e-3f));
}

// Under a low roof the view comes in below it at once, keeps its clearance, and once the roof is
// gone backs out again slowly rather than in one jump.
TEST_F(FollowCameraTest, ARoofPullsTheViewInAtOnceAndItLetsOutSlowly) {
    GameObject* roof = nullptr;
    build([&](Scene& s) {
        roof = &object(s, "Roof", {10, 2.4f, 5});
        box(*roof, {20, 0.4f, 20});
    });
    // The boom leaves (10, 1, 5) along (0, 2, -4) / sqrt(20); the roof's underside is at y = 2.2.
    const float clearance = follow->clearance;
    EXPECT_NEAR(at().y, 2.2f - clearance, 0.03f) << "below the roof, by its clearance";
    EXPECT_NEAR(at().x, 10.0f, 1e-4f);
    EXPECT_TRUE(seesTheTarget());

    roof->setActive(false);
    p->t.frames(1);
    const float justAfter = glm::distance(at(), {10, 1, 5});
    EXPECT_LT(justAfter, 2.0f) << "the view does not jump back out";
    p->t.seconds(4.0);
    EXPECT_TRUE(near(at(), {10, 3, 1}, 0.02f));
}

// A van parked close behind him: the view swings round it rather than coming up to his back, and
// stays on the side it took.
TEST_F(FollowCameraTest, TheViewSwingsRoundSomethingCloseBehind) {
    build([&](Scene& s) { box(object(s, "Van", {10, 1.15f, 1.25f}), {2, 2.3f, 4.5f}); }); // back at z = 3.5
    EXPECT_NEAR(glm::distance(at(), {10, 1, 5}), glm::sqrt(20.0f), 1e-3f) << "the boom keeps its length";
    EXPECT_GT(std::abs(at().x - 10.0f), 1.0f + follow->clearance) << "beside the van, not over it";
    EXPECT_TRUE(seesTheTarget());
    const Vec3 side = at();
    p->t.seconds(2.0);
    EXPECT_TRUE(near(at(), side, 1e-3f));
}

// Under a carport open only at the back, neither side is clear: the view rises over the van.
TEST_F(FollowCameraTest, WhereNoSideIsClearTheViewRisesOverIt) {
    build([&](Scene& s) {
        box(object(s, "Van", {10, 1.15f, 1.25f}), {2, 2.3f, 4.5f});
        box(object(s, "Left wall", {8.2f, 1.5f, 4}), {0.4f, 3, 8});
        box(object(s, "Right wall", {11.8f, 1.5f, 4}), {0.4f, 3, 8});
    });
    EXPECT_NEAR(glm::distance(at(), {10, 1, 5}), glm::sqrt(20.0f), 1e-3f) << "the boom keeps its length";
    EXPECT_GT(at().y, 3.0f + follow->clearance) << "above the walls and the van's roof";
    EXPECT_TRUE(seesTheTarget());
}

TEST_F(FollowCameraTest, BackedAgainstAWallTheViewStillStandsOffHim) {
    build([&](Scene& s) { box(object(s, "Wall", {10, 3, 4.5f}), {8, 6, 0.4f}); }); // face at z = 4.7
    EXPECT_GT(glm::distance(at(), {10, 1, 5}), 0.1f);
    EXPECT_TRUE(seesTheTarget());
}

// Turning his back to a wall is the everyday case: the view swings round and must never end up
// behind the wall, however the turn is sampled.
TEST_F(FollowCameraTest, SwingingTowardsAWallNeverPutsItBetweenViewAndTarget) {
    build([&](Scene& s) { box(object(s, "Wall", {7.5f, 2, 5}), {0.4f, 4, 12}); });
    target->transform().setRotation(quatFromEuler({0, 90, 0})); // his back to the wall at x = 7.7
    for (int frame = 0; frame < 120; ++frame) {
        p->t.frames(1);
        ASSERT_TRUE(seesTheTarget()) << "frame " << frame;
        ASSERT_GT(at().x, 7.7f + follow->clearance - 0.03f) << "frame " << frame;
    }
}

// A body moved by physics at 6 m/s, drawn between its steps: at 60 frames a second and 50 steps a
// second its transform moves 0.12 m or not at all from frame to frame, while the view glides 0.1 m
// every frame.
TEST_F(FollowCameraTest, FollowsTheDrawnPoseOfABodyBetweenPhysicsSteps) {
    RigidBody* body = nullptr;
    build([&](Scene&) {
        body = &physicstest::body(*target, 1.0f);
        body->useGravity = false;
        body->interpolate = true;
    });
    target->transform().setPosition({10, 5, 5}); // off the ground
    p->t.frames(1);
    body->setVelocity({6, 0, 0});
    p->t.frames(12);
    std::vector<float> bodySteps;
    std::vector<float> viewSteps;
    for (int frame = 0; frame < 24; ++frame) {
        const float bodyBefore = target->transform().position().x;
        const float viewBefore = at().x;
        p->t.frames(1);
        bodySteps.push_back(target->transform().position().x - bodyBefore);
        viewSteps.push_back(at().x - viewBefore);
    }
    EXPECT_NE(std::count_if(bodySteps.begin(), bodySteps.end(), [](float d) { return d == 0.0f; }), 0)
        << "some frames have no physics step";
    for (float step : viewSteps)
        EXPECT_NEAR(step, 0.1f, 1e-3f);
}

// The rig that follows the courier frames the van he drives while he is hidden in it.
TEST_F(FollowCameraTest, AFallbackPlacesTheViewWhileTheTargetIsHidden) {
    FollowCamera* watch = nullptr;
    GameObject* van = nullptr;
    build([&](Scene& s) {
        van = &object(s, "Van", {-20, 0, 0});
        watch = &add<FollowCamera>(object(s, "Van Watch", {0, 0, 0}));
        watch->target = van;
        watch->distance = 6.0f;
        watch->height = 2.0f;
        watch->lookHeight = 2.0f;
        watch->yaw = 180.0f; // in front of it, looking back at it
        follow->fallback = watch;
    });
    EXPECT_TRUE(near(at(), {10, 3, 1})) << "the courier is followed while he is shown";
    target->setActive(false);
    p->t.frames(1);
    EXPECT_TRUE(near(at(), {-20, 2, 6}));
    EXPECT_NEAR(glm::dot(view->transform().forward(), Vec3(0, 0, -1)), 1.0f, 1e-5f);
    target->setActive(true);
    p->t.frames(1);
    EXPECT_TRUE(near(at(), {10, 3, 1})) << "back on foot, the view cuts back to him";
}

TEST_F(FollowCameraTest, TheViewCameraKeepsASightLineToTheTarget) {
    p->t.frames(1);
    int lines = 0;
    p->scene().sightLines().forEachCurrent(p->t.engine.clock().frameCount(), [&](const SightLine& line) {
        ++lines;
        EXPECT_EQ(line.camera, view->getComponent<Camera>());
        EXPECT_EQ(line.target, target);
        EXPECT_TRUE(near(line.from, at()));
        EXPECT_TRUE(near(line.to, {10, 1, 5}));
    });
    EXPECT_EQ(lines, 1);
}

} // namespace
} // namespace engine
