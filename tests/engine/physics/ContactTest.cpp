/*
 * Steps a bare physics world and checks its contact events: when a touch counts as new, which
 * colliders and bodies an event names, and in what order events arrive. Each test adds bodies to a
 * world that already has a static ground, then calls the fixture's run, which steps the world and
 * gathers the events into one list. That list is not cleared within a test, so counts are totals
 * since the test began.
 */
#include "PhysicsTestSupport.hpp"

#include <gtest/gtest.h>
#include <vector>

namespace engine::physics {
namespace {

using test::box;
using test::kStep;

class ContactScene : public ::testing::Test {
  protected:
    void SetUp() override {
        // The second vector holds half extents, so the top of the ground is at -0.5 + 0.5 = 0. The
        // ground is added before the other colliders and so gets the lowest handle, which is why
        // tests expect it as collider A.
        ColliderDesc floor = box({0, -0.5f, 0}, {100, 0.5f, 100});
        floor.user = &groundTag;
        ground = world.addCollider(floor);
    }

    // Events are copied after each step because contactEvents() covers the latest step only.
    // Reading it once at the end would lose the touches that began earlier.
    void run(int steps) {
        for (int i = 0; i < steps; ++i) {
            world.step(kStep);
            events.insert(events.end(), world.contactEvents().begin(), world.contactEvents().end());
        }
    }

    // Accepts the pair in either order, so callers need not know which collider has the lower
    // handle.
    int touchesBetween(ColliderId a, ColliderId b) const {
        int n = 0;
        for (const ContactEvent& e : events)
            n += (e.colliderA == a && e.colliderB == b) || (e.colliderA == b && e.colliderB == a);
        return n;
    }

    World world;
    ColliderId ground;
    int groundTag = 0;
    std::vector<ContactEvent> events;
};

TEST_F(ContactScene, DroppedBoxTouchesOncePerLanding) {
    int boxTag = 0;
    BodyDesc desc;
    desc.pose.position = {0, 1.5f, 0};
    desc.user = &boxTag;
    const BodyId body = world.addBody(desc);
    ColliderDesc shape = box({0, 0, 0}, {0.5f, 0.5f, 0.5f}, body);
    // The body and its collider carry the same tag, but the event reports them in separate fields,
    // bodyUserB and colliderUserB, and both are checked below.
    shape.user = &boxTag;
    const ColliderId boxCollider = world.addCollider(shape);

    run(150);
    ASSERT_EQ(events.size(), 1u) << "landing and resting for three seconds is one touch";
    const ContactEvent& e = events[0];
    EXPECT_EQ(e.colliderA, ground) << "A is the lower handle";
    EXPECT_EQ(e.colliderB, boxCollider);
    EXPECT_EQ(e.colliderUserA, &groundTag);
    EXPECT_EQ(e.colliderUserB, &boxTag);
    // The ground collider was added without a body, so its side of the event has an empty body
    // handle.
    EXPECT_FALSE(e.bodyA);
    EXPECT_EQ(e.bodyB, body);
    EXPECT_EQ(e.bodyUserB, &boxTag);
    EXPECT_NEAR(e.point.y, 0.0f, 0.05f);
    EXPECT_NEAR(glm::dot(e.normal, glm::vec3(0, -1, 0)), 1.0f, 1e-3f) << "from the box towards the ground";
    // This is A's velocity minus B's: the ground's 0 minus the box's downward speed, hence a
    // positive y.
    EXPECT_GT(e.relativeVelocity.y, 2.5f) << "the ground meets the falling box from below";

    world.setBodyPose(body, test::at({0, 2, 0}));
    run(150);
    EXPECT_EQ(touchesBetween(ground, boxCollider), 2) << "a second landing is a second touch";
}

TEST_F(ContactScene, HoveringJustOffTheGroundIsStillTheSameTouch) {
    BodyDesc desc;
    desc.pose.position = {0, 0.499f, 0};
    // Without gravity the box stays near the height each pose gives it and does not drop back onto
    // the ground by itself.
    desc.useGravity = false;
    const BodyId body = world.addBody(desc);
    const ColliderId collider = world.addCollider(box({0, 0, 0}, {0.5f, 0.5f, 0.5f}, body));
    run(1);
    ASSERT_EQ(touchesBetween(ground, collider), 1);
    // Rising a little above the touch distance, as resting bodies jitter, and settling again.
    for (const float y : {0.512f, 0.499f, 0.515f, 0.5f}) {
        // The underside is at y - 0.5, so 0.512 and 0.515 open gaps of 0.012 and 0.015 that must
        // not end the touch. The 0.7 used further down opens a gap of 0.2, which must.
        world.setBodyPose(body, test::at({0, y, 0}));
        run(1);
    }
    EXPECT_EQ(touchesBetween(ground, collider), 1);
    // Clearly apart, then down again: a new touch.
    world.setBodyPose(body, test::at({0, 0.7f, 0}));
    run(1);
    world.setBodyPose(body, test::at({0, 0.499f, 0}));
    run(1);
    EXPECT_EQ(touchesBetween(ground, collider), 2);
}

TEST_F(ContactScene, SlidingAlongTheGroundStaysOneTouch) {
    const auto [body, collider] = test::addBoxBody(world, {0, 0.5f, 0}, {0.5f, 0.5f, 0.5f});
    run(10);
    for (int i = 0; i < 100; ++i) {
        // Only the sideways speed is forced; y keeps its current value so that gravity and the
        // ground still act on the box. At 3 units a second, 100 steps of 0.02 s cover about 6
        // units, hence the bound of 5 below.
        world.setLinearVelocity(body, {0, world.linearVelocity(body).y, 3});
        run(1);
    }
    EXPECT_GT(world.bodyPose(body).position.z, 5.0f);
    EXPECT_EQ(touchesBetween(ground, collider), 1);
}

TEST_F(ContactScene, EachColliderOfABodyReportsItsOwnTouch) {
    // A kinematic body with two pads far apart; a ball dropped on the right pad touches that one only.
    BodyDesc desc;
    desc.pose.position = {0, 2, 0};
    desc.kinematic = true;
    const BodyId table = world.addBody(desc);
    const ColliderId left = world.addCollider(box({-3, 0, 0}, {1, 0.1f, 1}, table));
    const ColliderId right = world.addCollider(box({3, 0, 0}, {1, 0.1f, 1}, table));
    ColliderDesc ballDesc;
    ballDesc.shape = SphereShape{0.3f};
    // The right pad spans x from 2 to 4, so a ball at 3.2 lands well inside it. It starts with its
    // underside at 2.7 and falls 0.6 to the pad's top at 2.1.
    const BodyId ball = world.addBody({test::at({3.2f, 3, 0})});
    ballDesc.body = ball;
    const ColliderId ballCollider = world.addCollider(ballDesc);
    run(100);
    ASSERT_EQ(events.size(), 1u);
    // The pad is A because it was added before the ball and so has the lower handle.
    EXPECT_EQ(events[0].colliderA, right);
    EXPECT_EQ(events[0].bodyA, table);
    EXPECT_EQ(events[0].colliderB, ballCollider);
    EXPECT_EQ(touchesBetween(left, ballCollider), 0);

    // Moving the ball over the other pad and dropping it again names that pad.
    world.setBodyPose(ball, test::at({-3.2f, 3, 0}));
    run(100);
    EXPECT_EQ(touchesBetween(left, ballCollider), 1);
    EXPECT_EQ(events.size(), 2u);
}

TEST_F(ContactScene, WhoTouchesWhom) {
    // Kinematic against static never reports; a dynamic body against a kinematic one does.
    const auto [platform, platformCollider] = test::addBoxBody(world, {5, 0.4f, 0}, {1, 0.5f, 1}, 1.0f, true);
    const auto [rider, riderCollider] = test::addBoxBody(world, {5, 1.5f, 0}, {0.3f, 0.3f, 0.3f});
    run(100);
    EXPECT_EQ(touchesBetween(ground, platformCollider), 0) << "kinematic into static";
    EXPECT_EQ(touchesBetween(platformCollider, riderCollider), 1);
    EXPECT_EQ(events.size(), 1u);
    // The platform's top is at 0.4 + 0.5 = 0.9, and the rider's half height of 0.3 puts its centre
    // at 1.2.
    EXPECT_NEAR(world.bodyPose(rider).position.y, 1.2f, 0.02f) << "resting on the platform";
    EXPECT_NEAR(world.bodyPose(platform).position.y, 0.4f, 1e-6f);
}

TEST_F(ContactScene, EventsOfOneStepComeInHandleOrder) {
    std::vector<ColliderId> boxes;
    // Handles rise while x falls, from 9 for the first box to 0 for the last, so events sorted by
    // position would come out reversed. The equal starting height makes the boxes land together.
    for (int i = 0; i < 4; ++i)
        boxes.push_back(
            test::addBoxBody(world, {3.0f * static_cast<float>(3 - i), 0.8f, 0}, {0.5f, 0.5f, 0.5f})
                .collider);
    run(30);
    ASSERT_EQ(events.size(), 4u);
    for (std::size_t i = 0; i < events.size(); ++i)
        EXPECT_EQ(events[i].colliderB, boxes[i]);
}

TEST_F(ContactScene, DisabledColliderNeitherCollidesNorReports) {
    // Disabled before the first step, so the falling box has nothing under it. Fifty steps are one
    // second, enough to fall from 1 to below -1.
    world.setColliderEnabled(ground, false);
    const BodyId body = test::addBoxBody(world, {0, 1, 0}, {0.5f, 0.5f, 0.5f}).body;
    run(50);
    EXPECT_TRUE(events.empty());
    EXPECT_LT(world.bodyPose(body).position.y, -1.0f) << "fell through the disabled floor";
}

} // namespace
} // namespace engine::physics
