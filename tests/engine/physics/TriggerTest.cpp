/*
 * Checks the trigger events that World gives out after each step: one event when a pair starts to
 * overlap, none while it lasts, and another after it has parted. The fixture holds a static zone
 * above a floor and gathers the events of all steps in one list, so the counts in a test are
 * totals since its start. The tests send kinematic and dynamic bodies, a character and static
 * colliders into triggers, and also cover event contents, order, and switching a trigger or body
 * while inside.
 */
#include "PhysicsTestSupport.hpp"

#include <gtest/gtest.h>
#include <vector>

namespace engine::physics {
namespace {

using test::box;
using test::kStep;

// A trigger zone spanning z 9..11 and y 0..2 above a floor.
class TriggerScene : public ::testing::Test {
  protected:
    void SetUp() override {
        // The floor's top at y = 0 touches the underside of the zone. Both are static, so this
        // contact must not yield an event, and tests that check the size of the whole list rely on
        // that.
        ground = test::addGround(world);
        ColliderDesc desc = box({0, 1, 10}, {1, 1, 1});
        desc.trigger = true;
        desc.user = &zoneTag;
        zone = world.addCollider(desc);
    }

    // Steps once and keeps every trigger event of that step.
    void step() {
        world.step(kStep);
        events.insert(events.end(), world.triggerEvents().begin(), world.triggerEvents().end());
    }

    int entriesOf(ColliderId other) const {
        int n = 0;
        // Counts only pairs with the fixture's zone; a test with a trigger of its own has to count
        // for itself.
        for (const TriggerEvent& e : events)
            n += e.trigger == zone && e.other == other;
        return n;
    }

    World world;
    ColliderId ground;
    ColliderId zone;
    int zoneTag = 0;
    std::vector<TriggerEvent> events;
};

TEST_F(TriggerScene, KinematicBodyMovedThroughEntersOnceEachTime) {
    const auto [mover, moverCollider] = test::addBoxBody(world, {0, 1, 0}, {0.4f, 0.4f, 0.4f}, 1.0f, true);

    std::vector<float> enteredAt;
    // mover is copied by an init-capture because it is a structured binding, which not every
    // compiler lets a lambda capture directly.
    auto travel = [&, mover = mover](float from, float to) {
        const float dz = to > from ? 0.25f : -0.25f;
        // Steps of 0.25 are exact in a float, so z lands precisely on the end value and the loop
        // includes it.
        for (float z = from; dz > 0 ? z <= to : z >= to; z += dz) {
            world.setBodyPose(mover, test::at({0, 1, z}));
            const std::size_t before = events.size();
            step();
            if (events.size() > before) enteredAt.push_back(z);
        }
    };
    travel(0, 20);
    ASSERT_EQ(entriesOf(moverCollider), 1) << "once on the way in, not again while inside";
    // At z = 8.5 the box reaches 8.9, still short of the zone; at 8.75 it reaches 9.15.
    EXPECT_NEAR(enteredAt[0], 8.75f, 1e-4f) << "the first step its box reaches past z = 9";
    travel(20, 0);
    EXPECT_EQ(entriesOf(moverCollider), 2) << "again after it had left";
    EXPECT_EQ(events.size(), 2u);
}

TEST_F(TriggerScene, EventNamesBothCollidersTheirUsersAndBodies) {
    int bodyTag = 0;
    int colliderTag = 0;
    BodyDesc bodyDesc;
    bodyDesc.pose.position = {0, 1, 10};
    bodyDesc.kinematic = true;
    bodyDesc.user = &bodyTag;
    const BodyId body = world.addBody(bodyDesc);
    ColliderDesc desc = box({0, 0, 0}, {0.3f, 0.3f, 0.3f}, body);
    desc.user = &colliderTag;
    const ColliderId collider = world.addCollider(desc);
    step();
    // Stops the test here if the list is empty, before the first element is read.
    ASSERT_EQ(events.size(), 1u);
    const TriggerEvent& e = events[0];
    EXPECT_EQ(e.trigger, zone);
    EXPECT_EQ(e.triggerUser, &zoneTag);
    // The zone was added without a body, so its side of the event has an empty handle and a null
    // body user.
    EXPECT_FALSE(e.triggerBody);
    EXPECT_EQ(e.triggerBodyUser, nullptr);
    EXPECT_EQ(e.other, collider);
    EXPECT_EQ(e.otherUser, &colliderTag);
    EXPECT_EQ(e.otherBody, body);
    EXPECT_EQ(e.otherBodyUser, &bodyTag);
}

TEST_F(TriggerScene, CharacterWalkingInIsReported) {
    CharacterDesc desc;
    desc.position = {0, 1.1f, 0};
    desc.radius = 0.4f;
    const CharacterId walker = world.addCharacter(desc);
    // 400 steps of 0.02 s at 3 m/s make 24 m, well past the zone's end at z = 11.
    for (int i = 0; i < 400; ++i) {
        world.simpleMove(walker, {0, 0, 3}, kStep);
        step();
    }
    EXPECT_GT(world.characterPosition(walker).z, 15.0f) << "the zone does not stop it";
    ASSERT_EQ(entriesOf(world.characterCollider(walker)), 1);
    // A character has a collider but no body, so the event names the collider alone.
    EXPECT_FALSE(events[0].otherBody);
}

TEST_F(TriggerScene, DynamicBodyFallsThroughAndIsReported) {
    const auto [falling, fallingCollider] = test::addBoxBody(world, {0, 4, 10}, {0.3f, 0.3f, 0.3f});
    // 3 s of falling from above the zone, whose top is at y = 2. The box then rests with its
    // centre half its height, 0.3, above the floor.
    for (int i = 0; i < 150; ++i)
        step();
    EXPECT_EQ(entriesOf(fallingCollider), 1);
    EXPECT_NEAR(world.bodyPose(falling).position.y, 0.3f, 0.02f) << "through the zone onto the floor";
}

TEST_F(TriggerScene, StaticColliderInsideIsNeverReported) {
    // No body is given, so this collider is static like the zone and the overlap must stay silent.
    world.addCollider(box({0, 1, 10}, {0.2f, 0.2f, 0.2f}));
    for (int i = 0; i < 20; ++i)
        step();
    EXPECT_TRUE(events.empty());
}

TEST_F(TriggerScene, TriggerOnAMovingBodyMeetsStaticColliders) {
    BodyDesc carrierDesc;
    carrierDesc.kinematic = true;
    const BodyId carrier = world.addBody(carrierDesc);
    ColliderDesc sensor = box({0, 0, 2}, {0.5f, 0.5f, 0.5f}, carrier);
    sensor.trigger = true;
    const ColliderId sensorId = world.addCollider(sensor);
    const ColliderId post = world.addCollider(box({0, 1, 6}, {0.2f, 1, 0.2f}));
    // The sensor rides 2 m ahead of the carrier and covers z + 1.5 to z + 2.5. It meets the post,
    // at 5.8 to 6.2, from z = 3.5 on and has passed it before the end, without reaching the zone
    // at 9.
    for (float z = 0; z <= 6; z += 0.25f) {
        world.setBodyPose(carrier, test::at({0, 1, z}));
        step();
    }
    int sensorEntries = 0;
    for (const TriggerEvent& e : events)
        sensorEntries += e.trigger == sensorId && e.other == post;
    EXPECT_EQ(sensorEntries, 1);
}

TEST_F(TriggerScene, DisabledTriggerReportsAfterItIsEnabledAgain) {
    // Kinematic and never moved, so it stays inside the zone and the events below come only from
    // switching the trigger.
    test::addBoxBody(world, {0, 1, 10}, {0.3f, 0.3f, 0.3f}, 1.0f, true);
    world.setColliderEnabled(zone, false);
    for (int i = 0; i < 5; ++i)
        step();
    EXPECT_TRUE(events.empty());
    world.setColliderEnabled(zone, true);
    step();
    EXPECT_EQ(events.size(), 1u);
    world.setColliderEnabled(zone, false);
    step();
    world.setColliderEnabled(zone, true);
    step();
    EXPECT_EQ(events.size(), 2u) << "disabling counts as parting";
}

TEST_F(TriggerScene, EntriesOfOneStepComeInHandleOrder) {
    // Made in the opposite order of their positions, both enter in the same step.
    const BodyId second = test::addBoxBody(world, {0.5f, 1, 5}, {0.3f, 0.3f, 0.3f}, 1.0f, true).body;
    // Made later, so it has the higher handle, yet it is moved first below. The expected order
    // therefore follows neither the order of the moves nor the positions.
    const BodyId first = test::addBoxBody(world, {-0.5f, 1, 5}, {0.3f, 0.3f, 0.3f}, 1.0f, true).body;
    // Both boxes are still at z = 5, outside the zone, so this step adds no event.
    step();
    world.setBodyPose(first, test::at({-0.5f, 1, 10}));
    world.setBodyPose(second, test::at({0.5f, 1, 10}));
    step();
    ASSERT_EQ(events.size(), 2u);
    EXPECT_LT(events[0].other, events[1].other);
    EXPECT_EQ(events[0].otherBody, second);
    EXPECT_EQ(events[1].otherBody, first);
}

TEST_F(TriggerScene, SwitchingABodyKinematicInsideDoesNotEnterAgain) {
    // Starts resting on the floor inside the zone, so the only entry comes during the first steps.
    const BodyId body = test::addBoxBody(world, {0, 0.3f, 10}, {0.3f, 0.3f, 0.3f}).body;
    for (int i = 0; i < 10; ++i)
        step();
    ASSERT_EQ(events.size(), 1u);
    world.setKinematic(body, true);
    for (int i = 0; i < 10; ++i)
        step();
    world.setKinematic(body, false);
    for (int i = 0; i < 10; ++i)
        step();
    // Unlike disabling a collider, changing the body's kind in either direction must not count as
    // parting.
    EXPECT_EQ(events.size(), 1u);
}

} // namespace
} // namespace engine::physics
