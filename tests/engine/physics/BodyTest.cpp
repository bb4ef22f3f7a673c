/*
 * Gives rigid bodies known forces, velocities and poses, advances the world in steps of kStep and
 * compares the outcome with physics worked out by hand. The fixture builds a new world with ground
 * for each test, so no body carries over from one to the next. State is read straight after a
 * setter where the setter itself must have the effect, and after a step where the simulation must
 * produce it. The tests of free motion start at y = 50, far from the ground.
 */
#include "PhysicsTestSupport.hpp"

#include <gtest/gtest.h>

namespace engine::physics {
namespace {

using test::kStep;

class BodyScene : public ::testing::Test {
  protected:
    void SetUp() override { test::addGround(world); }
    World world;
};

TEST_F(BodyScene, KinematicSwitchFreezesAFallingBodyAndLetsItFallFromRest) {
    const BodyId body = test::addBoxBody(world, {0, 20, 0}, {0.5f, 0.5f, 0.5f}).body;
    test::simulate(world, 0.5f);
    // Half a second of fall gives about -4.9 m/s, so there is real motion for the switch to stop.
    // The body has dropped only about 1.2 m and is still far above the ground.
    ASSERT_LT(world.linearVelocity(body).y, -4.0f);

    world.setKinematic(body, true);
    EXPECT_TRUE(world.isKinematic(body));
    const Pose frozen = world.bodyPose(body);
    test::simulate(world, 1.0f);
    EXPECT_EQ(world.bodyPose(body).position, frozen.position) << "stands where it was switched";
    EXPECT_EQ(world.linearVelocity(body), glm::vec3(0));

    // Moved from outside while kinematic, as a placed vehicle is; that motion must not stay with it.
    for (int i = 1; i <= 10; ++i) {
        // Half a metre in each step of 0.02 s amounts to 25 m/s. If the body took that as its
        // velocity it would fly off once it is dynamic again.
        world.setBodyPose(body, test::at(frozen.position + glm::vec3(0.5f * static_cast<float>(i), 0, 0)));
        world.step(kStep);
    }
    const glm::vec3 placed = world.bodyPose(body).position;
    EXPECT_FLOAT_EQ(placed.x, frozen.position.x + 5);

    world.setKinematic(body, false);
    // Both velocities must be zero at once, before any step has run.
    EXPECT_EQ(world.linearVelocity(body), glm::vec3(0));
    EXPECT_EQ(world.angularVelocity(body), glm::vec3(0));
    world.step(kStep);
    EXPECT_NEAR(world.linearVelocity(body).y, -9.81f * kStep, 1e-4f) << "falls again, from rest";
    EXPECT_NEAR(world.linearVelocity(body).x, 0.0f, 1e-6f);
    // From about 18.8 m the box needs a little under 2 s to land, so 3 s leaves time to settle
    // with its centre half a metre above the ground.
    test::simulate(world, 3.0f);
    EXPECT_NEAR(world.bodyPose(body).position.y, 0.5f, 0.02f);
    EXPECT_NEAR(world.bodyPose(body).position.x, placed.x, 1e-3f);
}

TEST_F(BodyScene, KinematicBodyIgnoresForcesAndVelocities) {
    const BodyId body = test::addBoxBody(world, {0, 5, 0}, {0.5f, 0.5f, 0.5f}, 1.0f, true).body;
    // The velocity, force and torque are all far larger than rounding could hide, and gravity acts
    // for a second as well, so the exact comparisons below show that none of them reaches the
    // body.
    world.setLinearVelocity(body, {10, 0, 0});
    world.addForce(body, {0, 1000, 0});
    world.addTorque(body, {0, 1000, 0});
    test::simulate(world, 1.0f);
    EXPECT_EQ(world.bodyPose(body).position, glm::vec3(0, 5, 0));
    EXPECT_EQ(world.bodyPose(body).rotation, glm::quat(1, 0, 0, 0));
}

TEST_F(BodyScene, CentreOfMassMovesWithoutMovingTheBody) {
    // A plank balanced on a narrow post stays while its centre of mass is in the middle and tips
    // towards the side the centre of mass is moved to.
    world.addCollider(test::box({0, 0.5f, 0}, {0.05f, 0.5f, 0.5f}));
    // The post is 1 m high and 0.1 m wide in x. The plank is 0.2 m thick, so a centre at y = 1.1
    // puts its underside right on the post.
    const BodyId plank = test::addBoxBody(world, {0, 1.1f, 0}, {1.5f, 0.1f, 0.3f}, 10.0f).body;
    test::simulate(world, 1.0f);
    const Pose balanced = world.bodyPose(plank);
    // The y part of the turned x axis is the sine of the tilt, so 0 means level.
    EXPECT_NEAR((balanced.rotation * glm::vec3(1, 0, 0)).y, 0.0f, 0.01f) << "level on its post";

    // The new centre lies within the plank's half length of 1.5 m but far outside the post's half
    // width of 0.05 m, so the weight is no longer above its support.
    world.setCenterOfMass(plank, {1.2f, 0, 0});
    const Pose after = world.bodyPose(plank);
    EXPECT_NEAR(glm::distance(after.position, balanced.position), 0.0f, 1e-6f) << "no jump";
    // The dot product of two unit quaternions is 1 when they are the same rotation.
    EXPECT_NEAR(glm::dot(after.rotation, balanced.rotation), 1.0f, 1e-6f);
    EXPECT_EQ(world.centerOfMass(plank), glm::vec3(1.2f, 0, 0));

    // Set every frame, as a car controller does; the body keeps falling to the +x side.
    for (int i = 0; i < 100; ++i) {
        // Setting the same value again must neither stop the tipping nor put the body to rest, or
        // the plank would hang in place over these 100 steps.
        world.setCenterOfMass(plank, {1.2f, 0, 0});
        world.step(kStep);
    }
    const glm::vec3 right = world.bodyPose(plank).rotation * glm::vec3(1, 0, 0);
    EXPECT_LT(right.y, -0.3f) << "the +x end has gone down";
}

TEST_F(BodyScene, CentreOfMassChangeKeepsTheMotionOfTheBody) {
    BodyDesc desc;
    desc.pose.position = {0, 50, 0};
    // Without gravity and angular damping, a change in the velocity read below can come only from
    // moving the centre of mass.
    desc.useGravity = false;
    desc.angularDamping = 0;
    const BodyId body = world.addBody(desc);
    world.addCollider(test::box({0, 0, 0}, {1, 0.2f, 0.2f}, body));
    world.setLinearVelocity(body, {1, 0, 0});
    world.setAngularVelocity(body, {0, 2, 0});
    // linearVelocity is that of the centre of mass, so moving the centre on a spinning body has to
    // change the number for the motion to stay the same. With w = (0, 2, 0) and r = (0.5, 0, 0)
    // the cross product is (0, 0, -1).
    world.setCenterOfMass(body, {0.5f, 0, 0});
    // The new centre at x = 0.5 was moving at v + w × r = (1, 0, -1).
    EXPECT_NEAR(glm::distance(world.linearVelocity(body), glm::vec3(1, 0, -1)), 0.0f, 1e-5f);
    const Pose before = world.bodyPose(body);
    world.step(kStep);
    const Pose after = world.bodyPose(body);
    // The origin keeps moving as it did: about (1, 0, 0) m/s at the start.
    EXPECT_NEAR(after.position.x - before.position.x, 1.0f * kStep, 2e-3f);
    EXPECT_NEAR(after.position.z - before.position.z, 0.0f, 2e-3f);
}

TEST_F(BodyScene, TorqueSpinsAboutItsAxis) {
    BodyDesc desc;
    desc.pose.position = {0, 50, 0};
    desc.angularDamping = 0;
    const BodyId body = world.addBody(desc);
    world.addCollider(test::box({0, 0, 0}, {0.5f, 0.5f, 0.5f}, body));
    world.addTorque(body, {0, 10, 0});
    world.step(kStep);
    // A 1 kg cube of side 1 m has I = 1/6 kg·m², so one step of 10 N·m gives 10 × 6 × 0.02 rad/s.
    EXPECT_NEAR(world.angularVelocity(body).y, 1.2f, 1e-3f);
    // No torque is added before this second step, so an unchanged spin shows that the first one
    // was used up. With no angular damping nothing slows it either.
    world.step(kStep);
    EXPECT_NEAR(world.angularVelocity(body).y, 1.2f, 1e-3f) << "a torque lasts one step";
}

TEST_F(BodyScene, ForceGravityAndDamping) {
    BodyDesc desc;
    desc.pose.position = {0, 50, 0};
    desc.mass = 2;
    desc.useGravity = false;
    const BodyId body = world.addBody(desc);
    world.addCollider(test::box({0, 0, 0}, {0.5f, 0.5f, 0.5f}, body));
    test::simulate(world, 1.0f);
    EXPECT_EQ(world.bodyPose(body).position, glm::vec3(0, 50, 0)) << "floats without gravity";

    world.addForce(body, {4, 0, 0});
    world.step(kStep);
    // 4 N on 2 kg is 2 m/s², which over one step of 0.02 s gives 0.04 m/s.
    EXPECT_NEAR(world.linearVelocity(body).x, 2.0f * kStep, 1e-5f);

    world.setLinearVelocity(body, {10, 0, 0});
    world.setDamping(body, 1.0f, 0.0f);
    test::simulate(world, 1.0f);
    // Damping of 1 per second shrinks the speed by a factor of e each second, from 10 to about
    // 3.68 m/s.
    EXPECT_NEAR(world.linearVelocity(body).x, 10.0f * std::exp(-1.0f), 1e-3f);

    world.setUseGravity(body, true);
    // Going kinematic and back clears the velocity, so the step below shows exactly one step of
    // gravity. It must also bring back the gravity setting chosen by the caller, which is tested
    // once switched on and once switched off.
    world.setKinematic(body, true);
    world.setKinematic(body, false);
    world.setDamping(body, 0, 0);
    world.step(kStep);
    EXPECT_NEAR(world.linearVelocity(body).y, -9.81f * kStep, 1e-4f) << "gravity is back after the switch";
    world.setUseGravity(body, false);
    world.setKinematic(body, true);
    world.setKinematic(body, false);
    world.step(kStep);
    EXPECT_EQ(world.linearVelocity(body).y, 0.0f) << "and stays off across one";
}

TEST_F(BodyScene, InterpolatedPoseBlendsTheLastStep) {
    BodyDesc desc;
    desc.pose.position = {0, 50, 0};
    desc.useGravity = false;
    desc.interpolate = true;
    const BodyId body = world.addBody(desc);
    world.setLinearVelocity(body, {5, 0, 0});
    world.step(kStep);
    const float x = world.bodyPose(body).position.x;
    // Blend factor 0 is the pose before the last step and 1 the pose after it. One step at 5 m/s
    // covers 0.1 m, so a factor of 0.5 gives x = 0.05.
    EXPECT_NEAR(world.interpolatedBodyPose(body, 0.0f).position.x, 0.0f, 1e-6f);
    EXPECT_NEAR(world.interpolatedBodyPose(body, 0.5f).position.x, x / 2, 1e-6f);
    EXPECT_NEAR(world.interpolatedBodyPose(body, 1.0f).position.x, x, 1e-6f);

    // Placing a body must move the start of the blend too, or the body would be drawn sliding from
    // its old place to x = 20.
    world.setBodyPose(body, test::at({20, 50, 0}));
    EXPECT_EQ(world.interpolatedBodyPose(body, 0.0f).position, glm::vec3(20, 50, 0))
        << "a jump is not blended";

    world.setInterpolate(body, false);
    world.step(kStep);
    // With interpolation off the factor has no effect: even 0 gives the current pose.
    EXPECT_EQ(world.interpolatedBodyPose(body, 0.0f).position, world.bodyPose(body).position);
}

TEST_F(BodyScene, RemovingABodyLeavesItsCollidersStandingAsStatic) {
    BodyDesc desc;
    desc.pose = {{5, 2, 0}, test::yaw(90)};
    const BodyId body = world.addBody(desc);
    const ColliderId collider = world.addCollider(test::box({0, 0, 1}, {0.5f, 0.5f, 0.5f}, body));
    // The collider outlives its body and has to keep its place in the world, although its own pose
    // was given relative to that body.
    world.removeBody(body);
    EXPECT_FALSE(world.contains(body));
    ASSERT_TRUE(world.contains(collider));
    EXPECT_FALSE(world.colliderBody(collider));
    // The body turned 90 degrees about y, so its local +z offset pointed along world +x.
    EXPECT_NEAR(glm::distance(world.colliderBounds(collider).centre(), glm::vec3(6, 2, 0)), 0.0f, 1e-5f);
    test::simulate(world, 1.0f);
    EXPECT_NEAR(glm::distance(world.colliderBounds(collider).centre(), glm::vec3(6, 2, 0)), 0.0f, 1e-5f);
    // A removed id is refused with an exception instead of yielding a default pose.
    EXPECT_THROW(world.bodyPose(body), std::invalid_argument);
}

} // namespace
} // namespace engine::physics
