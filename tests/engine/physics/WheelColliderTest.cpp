/*
 * Tests WheelCollider components through a whole scene: settings are written to the components,
 * the scene runs for some seconds, and the body and wheels are read back. The fixture builds
 * ground and a car and waits a second for the springs to settle. The torque helpers act on all
 * four wheels, and what they set stays until it is set again, so tests clear one input before
 * relying on another. The last test builds its scene itself, because it needs the body disabled
 * from the start.
 */
#include "PhysicsSceneFixture.hpp"

#include <array>
#include <cmath>
#include <gtest/gtest.h>

namespace engine {
namespace {

using namespace physicstest;

constexpr float kWheelRadius = 0.35f; // m

// A 1,500 kg car facing +Z: a RigidBody on its root, the hull's box on the root and four wheel
// colliders on children at the tops of their suspensions.
struct Car {
    // These pointers are borrowed from the scene and are null until build() has run.
    RigidBody* body = nullptr;
    std::array<WheelCollider*, 4> wheels{}; // front left, front right, rear left, rear right

    void build(Scene& s, Vec3 at = {0, 0.8f, 0}) {
        GameObject& car = object(s, "car", at);
        // Qualified because the member body hides the helper function of the same name here.
        body = &physicstest::body(car, 1500.0f);
        box(car, {1.8f, 0.6f, 4.0f}).center = {0, 0.2f, 0};
        const Vec3 corners[] = {{-0.8f, 0, 1.3f}, {0.8f, 0, 1.3f}, {-0.8f, 0, -1.3f}, {0.8f, 0, -1.3f}};
        for (int i = 0; i < 4; ++i) {
            // The corner is added to the car's position, so wheel 0 of the default car is placed
            // at {-0.8, 0.8, 1.3}.
            GameObject& w = object(s, "wheel" + std::to_string(i), at + corners[i], &car);
            wheels[static_cast<std::size_t>(i)] = &add<WheelCollider>(w);
            wheels[static_cast<std::size_t>(i)]->radius = kWheelRadius;
        }
    }
    void motor(float torque) {
        for (auto* w : wheels)
            w->motorTorque = torque;
    }
    void brake(float torque) {
        for (auto* w : wheels)
            w->brakeTorque = torque;
    }
    Vec3 position() const { return body->transform().position(); }
};

class WheelColliderTest : public ::testing::Test {
  protected:
    void SetUp() override {
        p.load([&](Scene& s) {
            ground(s);
            car.build(s);
        });
        p.seconds(1); // settles on its springs
    }
    PhysicsScene p;
    Car car;
};

TEST_F(WheelColliderTest, SettlesOnItsWheelsWithTheWheelsDrawnBelowTheirSuspensionTops) {
    // The expected y is the car's own, so only drift in x and z is tested here; the wheel heights
    // below cover the vertical.
    EXPECT_TRUE(near(car.position(), {0, car.position().y, 0}, 0.01f));
    EXPECT_LT(std::abs(car.body->velocity().y), 0.05f);
    for (auto* w : car.wheels) {
        EXPECT_TRUE(w->isGrounded());
        Vec3 at;
        Quat turn;
        w->getWorldPose(at, turn);
        EXPECT_NEAR(at.y, kWheelRadius, 0.03f); // on the ground
        // The transform marks the top of the suspension and does not follow the wheel down;
        // getWorldPose gives the place where the wheel is drawn.
        EXPECT_LT(at.y, w->transform().position().y);
    }
}

TEST_F(WheelColliderTest, AcceleratesWithMotorTorqueAndReportsForwardRpm) {
    // Four wheels of 400 N·m at 0.35 m push 1,500 kg at about 3 m/s², or some 9 m/s after 3 s. The
    // limits below are well under that.
    car.motor(400.0f);
    p.seconds(3);
    const float speed = car.body->velocity().z;
    EXPECT_GT(speed, 5.0f);
    EXPECT_GT(car.position().z, 6.0f);
    EXPECT_LT(std::abs(car.position().x), 0.3f);
    const float rolling = speed / (2.0f * 3.14159265f * kWheelRadius) * 60.0f;
    for (auto* w : car.wheels)
        EXPECT_NEAR(w->rpm(), rolling, rolling * 0.2f);
}

TEST_F(WheelColliderTest, NegativeTorqueDrivesBackwardsWithNegativeRpm) {
    car.motor(-400.0f);
    p.seconds(2);
    EXPECT_LT(car.body->velocity().z, -3.0f);
    for (auto* w : car.wheels)
        EXPECT_LT(w->rpm(), -50.0f);
}

TEST_F(WheelColliderTest, BrakeTorqueStopsItSoonerThanRolling) {
    car.motor(400.0f);
    p.seconds(3);
    car.motor(0.0f);
    // Both distances are measured from the moment the motor goes off, so the run-up does not
    // count.
    const float released = car.position().z;
    car.brake(3000.0f);
    p.seconds(3);
    EXPECT_LT(std::abs(car.body->velocity().z), 0.1f);
    for (auto* w : car.wheels)
        EXPECT_NEAR(w->rpm(), 0.0f, 2.0f);
    const float braked = car.position().z - released;
    EXPECT_LT(braked, 10.0f);
    // The same speed with no brake rolls on.
    car.brake(0.0f);
    car.motor(400.0f);
    p.seconds(3);
    car.motor(0.0f);
    const float rollFrom = car.position().z;
    p.seconds(3);
    // Rolling at about 9 m/s for 3 s covers up to 27 m, so twice the braking distance is a modest
    // demand.
    EXPECT_GT(car.position().z - rollFrom, 2.0f * braked);
}

TEST_F(WheelColliderTest, SteerAngleTurnsItToTheRight) {
    car.motor(300.0f);
    // Only the two front wheels steer; a positive angle turns the car towards +x.
    car.wheels[0]->steerAngle = 20.0f;
    car.wheels[1]->steerAngle = 20.0f;
    p.seconds(3);
    EXPECT_GT(car.position().x, 2.0f);
    EXPECT_GT(car.body->transform().forward().x, 0.3f);
    EXPECT_GT(car.body->transform().up().y, 0.9f); // still on its wheels
}

TEST_F(WheelColliderTest, KinematicCarStaysPutWhateverItsWheelsAreTold) {
    car.body->setKinematic(true);
    const Vec3 parked = car.position();
    car.motor(2000.0f);
    car.wheels[0]->steerAngle = 30.0f;
    p.seconds(2);
    // Compared exactly, as a kinematic body must not creep even with torque on its wheels.
    EXPECT_EQ(car.position(), parked);
    for (auto* w : car.wheels)
        EXPECT_EQ(w->rpm(), 0.0f);
    // Torque and steering are not set again: the car must drive off with the values written while
    // it was kinematic.
    car.body->setKinematic(false);
    p.seconds(1);
    EXPECT_GT(car.position().z, parked.z + 0.5f);
}

TEST_F(WheelColliderTest, VehicleIsRebuiltWhenAWheelLeavesOrComesBack) {
    car.wheels[3]->setEnabled(false);
    // A single step must be enough for the removed wheel to stop reporting contact and spin.
    p.steps(1);
    EXPECT_FALSE(car.wheels[3]->isGrounded());
    EXPECT_EQ(car.wheels[3]->rpm(), 0.0f);
    p.seconds(1); // the corner without a wheel sinks
    // Wheel 3 is the rear right one, so the car's right axis tips below the horizontal.
    EXPECT_LT(car.body->transform().right().y, -0.02f);
    EXPECT_TRUE(car.wheels[2]->isGrounded());
    car.wheels[3]->setEnabled(true);
    car.motor(400.0f);
    p.seconds(2);
    EXPECT_TRUE(car.wheels[3]->isGrounded());
    EXPECT_GT(car.wheels[3]->rpm(), 50.0f);
}

TEST(WheelColliderOrderTest, WheelsEnabledBeforeTheirBodyJoinItsVehicle) {
    PhysicsScene p;
    Car car;
    p.load([&](Scene& s) {
        ground(s);
        car.build(s);
        // Disabled while loading, so that the wheels are enabled with no active body to attach to.
        car.body->setEnabled(false);
    });
    p.seconds(0.5);
    EXPECT_FALSE(car.wheels[0]->isGrounded());
    car.body->setEnabled(true);
    car.motor(400.0f);
    p.seconds(2);
    for (auto* w : car.wheels)
        EXPECT_TRUE(w->isGrounded());
    EXPECT_GT(car.body->velocity().z, 3.0f);
}

} // namespace
} // namespace engine
