/*
 * Tests vehicles in a World by running the simulation and comparing poses, speeds and wheel states
 * with values worked out from torque, mass and wheel radius. The VehicleScene fixture lets a car
 * settle on flat ground for one second. Its drive() then writes the wheel inputs and advances
 * time, and pose(), forward() and speed() read the outcome. Wheels are known only by the order in
 * which they were pushed into the VehicleDesc, so the index checks depend on that order. The truck
 * and error tests build a World of their own.
 */
#include "PhysicsTestSupport.hpp"

#include <gtest/gtest.h>
#include <vector>

namespace engine::physics {
namespace {

using test::box;
using test::kStep;

constexpr float kWheelRadius = 0.35f;

struct Car {
    BodyId body;
    VehicleId vehicle;
};

// A 1,500 kg car: wheels 0 and 1 at the front, 2 and 3 at the rear.
Car addCar(World& world, glm::vec3 position, float mass = 1500) {
    BodyDesc desc;
    desc.pose.position = position;
    desc.mass = mass;
    const BodyId body = world.addBody(desc);
    world.addCollider(box({0, 0, 0}, {0.9f, 0.35f, 2.2f}, body));
    VehicleDesc vehicle;
    vehicle.chassis = body;
    // The outer loop runs over z and the inner one over x, which fixes the numbering: even wheels
    // are at x = -0.8 and odd ones at 0.8. Swapping the loops would put the motor and the steering
    // on the wrong wheels.
    for (const float z : {1.4f, -1.4f})
        for (const float x : {-0.8f, 0.8f}) {
            WheelDesc wheel;
            wheel.connection = {x, -0.1f, z};
            wheel.radius = kWheelRadius;
            vehicle.wheels.push_back(wheel);
        }
    return {body, world.addVehicle(vehicle)};
}

class VehicleScene : public ::testing::Test {
  protected:
    void SetUp() override {
        test::addGround(world, 500);
        car = addCar(world, {0, 0.8f, 0});
        // The car is dropped from 0.8 m and needs this second to come to rest; without it the
        // later height and speed checks would measure the drop.
        test::simulate(world, 1.0f);
    }

    // Sends the motor to the rear wheels, the steering to the front ones and the brake to all
    // four, then simulates. Each call rewrites all three inputs on each wheel, so nothing stays
    // set from an earlier call: drive(0, 750, 0, 3) also switches the motor off.
    void drive(float motor, float brake, float steer, float seconds) {
        for (int w = 0; w < 4; ++w) {
            world.setMotorTorque(car.vehicle, w, w >= 2 ? motor : 0);
            world.setBrakeTorque(car.vehicle, w, brake);
            world.setSteerAngle(car.vehicle, w, w < 2 ? steer : 0);
        }
        test::simulate(world, seconds);
    }

    Pose pose() const { return world.bodyPose(car.body); }
    glm::vec3 forward() const { return pose().rotation * glm::vec3(0, 0, 1); }
    // Signed speed along the car's own heading: negative when it rolls backwards, and blind to
    // sideways sliding.
    float speed() const { return glm::dot(world.linearVelocity(car.body), forward()); }

    World world;
    Car car;
};

TEST_F(VehicleScene, RestsLevelOnItsWheels) {
    const Pose rest = pose();
    // The y of the rotated up axis is the cosine of the tilt, so 0.9999 allows less than one
    // degree.
    EXPECT_GT((rest.rotation * glm::vec3(0, 1, 0)).y, 0.9999f);
    // The hull reaches 0.35 m below the body's centre, so a car lying on its belly would read
    // about 0.35 here.
    EXPECT_GT(rest.position.y, 0.55f) << "the springs hold it above the ground";
    EXPECT_LT(glm::length(world.linearVelocity(car.body)), 0.01f);
    for (int w = 0; w < 4; ++w) {
        const WheelState wheel = world.wheel(car.vehicle, w);
        EXPECT_TRUE(wheel.grounded);
        EXPECT_NEAR(wheel.pose.position.y, kWheelRadius, 0.01f) << "wheel " << w << " stands on the road";
        EXPECT_NEAR(wheel.pose.position.x, w % 2 == 0 ? -0.8f : 0.8f, 1e-3f);
        EXPECT_NEAR(wheel.pose.position.z, w < 2 ? 1.4f : -1.4f, 1e-3f);
    }
}

TEST_F(VehicleScene, AcceleratesWithMotorTorqueAndReportsRpm) {
    drive(800, 0, 0, 3.0f);
    // Two driven wheels of 800 N·m at 0.35 m give about 3 m/s² to 1,500 kg.
    EXPECT_NEAR(speed(), 9.1f, 1.0f);
    // At about 3 m/s² from rest, 3 s cover roughly 13.7 m, which leaves room for losses.
    EXPECT_GT(pose().position.z, 10.0f);
    EXPECT_NEAR(pose().position.x, 0.0f, 0.2f) << "straight ahead";
    EXPECT_GT((pose().rotation * glm::vec3(0, 1, 0)).y, 0.99f) << "on its wheels";
    // Speed divided by the wheel's circumference, per minute: 9.1 m/s over 2.2 m gives about 248
    // rpm. A wheel that spins or drags leaves the 5% band.
    const float rolling = speed() / (2 * glm::pi<float>() * kWheelRadius) * 60;
    for (int w = 0; w < 4; ++w)
        EXPECT_NEAR(world.wheel(car.vehicle, w).rpm, rolling, rolling * 0.05f) << w;

    // The car is still rolling forwards at about 9 m/s, so the first 3 s or so only cancel that
    // speed; the rest of the 7 s builds up speed in reverse.
    drive(-800, 0, 0, 7.0f);
    EXPECT_LT(speed(), -5.0f) << "backwards with negative torque";
    for (int w = 0; w < 4; ++w)
        EXPECT_LT(world.wheel(car.vehicle, w).rpm, -100.0f) << w;
}

TEST_F(VehicleScene, StopsWithBrakeTorqueAndHolds) {
    drive(800, 0, 0, 3.0f);
    const float z = pose().position.z;
    // Four brakes of 750 N·m at 0.35 m slow 1,500 kg by about 5.7 m/s² if the tyres grip, so 9.1
    // m/s is gone after 1.6 s and some 7.3 m.
    drive(0, 750, 0, 3.0f);
    EXPECT_NEAR(speed(), 0.0f, 0.05f);
    EXPECT_LT(pose().position.z - z, 12.0f);
    const float stopped = pose().position.z;
    // Braking on from standstill shows that the brake only resists motion: it must neither push
    // the car backwards nor let it creep.
    drive(0, 750, 0, 2.0f);
    EXPECT_NEAR(pose().position.z, stopped, 0.01f);
    EXPECT_NEAR(world.wheel(car.vehicle, 0).rpm, 0.0f, 1.0f);
}

TEST_F(VehicleScene, BrakeTorqueWorksWhileMotorTorqueIsSet) {
    drive(800, 1500, 0, 2.0f);
    EXPECT_NEAR(pose().position.z, 0.0f, 0.05f) << "a stronger brake holds against the motor";
    drive(800, 0, 0, 3.0f);
    const float fast = speed();
    drive(800, 1500, 0, 1.0f);
    EXPECT_LT(speed(), fast - 4.0f) << "and slows the car although the motor still pushes";
}

struct SteerCase {
    const char* what;
    float degrees;
    float side;  // sign of the world x the car turns towards
    float motor; // N·m on each rear wheel
};

TEST_F(VehicleScene, TurnsWithSteerAngle) {
    const SteerCase cases[] = {
        {"right", 20, 1, 600}, {"left", -20, -1, 600}, {"hard right at full power", 20, 1, 1500}};
    for (const SteerCase& c : cases) {
        SCOPED_TRACE(c.what);
        // A new World for each case, because a car that has already turned would spoil the next
        // heading check. The fixture's own car takes no part.
        World scene;
        test::addGround(scene, 500);
        const Car turning = addCar(scene, {0, 0.8f, 0});
        test::simulate(scene, 1.0f);
        for (int w = 0; w < 4; ++w) {
            scene.setMotorTorque(turning.vehicle, w, w >= 2 ? c.motor : 0);
            scene.setSteerAngle(turning.vehicle, w, w < 2 ? c.degrees : 0);
        }
        // Read before any further step, so the angle has to be visible as soon as it is set.
        EXPECT_EQ(scene.wheel(turning.vehicle, 0).steerDegrees, c.degrees);
        test::simulate(scene, 2.0f);
        const Pose p = scene.bodyPose(turning.body);
        // Multiplying by side lets left and right share one limit: a heading x of -0.4 on a left
        // turn counts as 0.4. The limit of 0.3 is a turn of about 17 degrees.
        EXPECT_GT(c.side * (p.rotation * glm::vec3(0, 0, 1)).x, 0.3f) << "heading has turned";
        EXPECT_GT(c.side * p.position.x, 0.5f);
        EXPECT_GT((p.rotation * glm::vec3(0, 1, 0)).y, 0.99f);
        // The steered wheel's pose turns with it; its axle is the one axis its spin leaves alone.
        const glm::vec3 wheelAxle = scene.wheel(turning.vehicle, 0).pose.rotation * glm::vec3(1, 0, 0);
        const glm::vec3 bodyForward = p.rotation * glm::vec3(0, 0, 1);
        // Turning the axle (1, 0, 0) right by 20 degrees moves its z to -sin(20°), about -0.34; a
        // left turn gives +0.34.
        EXPECT_NEAR(glm::dot(wheelAxle, bodyForward), -c.side * std::sin(glm::radians(20.0f)), 1e-3f);
    }
}

TEST_F(VehicleScene, StaysPutWhileKinematic) {
    world.setKinematic(car.body, true);
    const Pose held = pose();
    drive(1500, 0, 30, 2.0f);
    // Exact comparison on purpose: a kinematic body must not move at all, however hard its wheels
    // are driven.
    EXPECT_EQ(pose().position, held.position);
    EXPECT_EQ(pose().rotation, held.rotation);
    EXPECT_EQ(world.wheel(car.vehicle, 2).rpm, 0.0f);

    // Placed somewhere else while kinematic, its wheels follow.
    world.setBodyPose(car.body, test::at({10, held.position.y, 0}));
    // One step is needed before the wheel is read, as the wheels are expected to follow the new
    // pose once the world has stepped. Wheel 1 sits at x = 0.8 on the car, hence 10.8.
    world.step(kStep);
    EXPECT_NEAR(world.wheel(car.vehicle, 1).pose.position.x, 10.8f, 1e-3f);

    world.setKinematic(car.body, false);
    drive(1500, 0, 0, 1.0f);
    EXPECT_GT(speed(), 2.0f) << "drives again once dynamic";
}

TEST_F(VehicleScene, HoldsAndClimbsAGentleSlope) {
    // A ramp rising 8 degrees along +z, its foot at z = 10.
    ColliderDesc ramp = box({0, 0, 60}, {10, 0.5f, 50});
    ramp.localPose.rotation = glm::angleAxis(glm::radians(-8.0f), glm::vec3(1, 0, 0));
    // Lifts the centre so that the near edge of the top face meets the ground: from the centre
    // that edge lies 50·sin 8° down and 0.5·cos 8° up, which cancels to y = 0. The wheels then
    // meet no kerb.
    ramp.localPose.position.y = 50 * std::sin(glm::radians(8.0f)) - 0.5f * std::cos(glm::radians(8.0f));
    world.addCollider(ramp);
    drive(800, 0, 0, 6.0f);
    const Pose climbing = pose();
    EXPECT_GT(climbing.position.y, 2.0f) << "up on the ramp";
    EXPECT_GT(speed(), 2.0f);
    // A car standing square on the ramp has an up y of cos 8°, about 0.990, so the limit must be
    // lower than on flat ground.
    EXPECT_GT((climbing.rotation * glm::vec3(0, 1, 0)).y, 0.98f);
    drive(0, 750, 0, 4.0f);
    const glm::vec3 parked = pose().position;
    drive(0, 750, 0, 2.0f);
    EXPECT_NEAR(glm::distance(pose().position, parked), 0.0f, 0.02f) << "the brakes hold it on the slope";
}

TEST_F(VehicleScene, TriggerZoneOnTheRoadDoesNotLiftTheWheels) {
    // The zone covers z from 15 to 25 and starts at road level, so the wheels pass right through
    // it.
    ColliderDesc zone = box({0, 1, 20}, {5, 1, 5});
    zone.trigger = true;
    const ColliderId zoneId = world.addCollider(zone);
    const float rideHeight = pose().position.y;
    int entries = 0;
    for (int i = 0; i < 300; ++i) {
        for (int w = 2; w < 4; ++w)
            world.setMotorTorque(car.vehicle, w, 700);
        world.step(kStep);
        for (const TriggerEvent& e : world.triggerEvents())
            entries += e.trigger == zoneId && e.otherBody == car.body;
        // Checked after each step, since a brief hop at the zone's edge would not show at the end;
        // ASSERT stops at the first bad step.
        ASSERT_NEAR(pose().position.y, rideHeight, 0.02f) << "step " << i << " at z " << pose().position.z;
    }
    EXPECT_GT(pose().position.z, 30.0f) << "drove through the zone";
    EXPECT_EQ(entries, 1);
}

TEST(VehicleTruck, HeavySixWheelTruckHoldsOnItsSprings) {
    World world;
    test::addGround(world, 500);
    BodyDesc desc;
    desc.pose.position = {0, 1.2f, 0};
    desc.mass = 9000;
    const BodyId body = world.addBody(desc);
    world.addCollider(box({0, 0, 0}, {1.2f, 0.6f, 4}, body));
    VehicleDesc truck;
    truck.chassis = body;
    for (const float z : {2.8f, -1.6f, -3.0f})
        for (const float x : {-1.0f, 1.0f}) {
            WheelDesc wheel;
            wheel.connection = {x, -0.4f, z};
            wheel.radius = 0.5f;
            wheel.suspensionRestLength = 0.35f;
            wheel.stiffness = 150000;
            wheel.damping = 20000;
            truck.wheels.push_back(wheel);
        }
    const VehicleId vehicle = world.addVehicle(truck);
    test::simulate(world, 2.0f);
    // 9,000 kg on six springs of 150 kN/m sag about 0.1 m of their 0.35 m.
    const float y = world.bodyPose(body).position.y;
    // With wheel centres at 0.5 m, about 0.25 m of spring left and the connections 0.4 m below the
    // body's centre, it rides near 1.15 m.
    EXPECT_GT(y, 1.1f);
    for (int w = 0; w < 6; ++w)
        EXPECT_TRUE(world.wheel(vehicle, w).grounded) << w;
    for (int w = 2; w < 6; ++w)
        world.setMotorTorque(vehicle, w, 1500);
    test::simulate(world, 3.0f);
    EXPECT_GT(world.bodyPose(body).position.z, 3.0f);
    EXPECT_NEAR(world.bodyPose(body).position.y, y, 0.05f);
}

TEST(VehicleErrors, RefusesBadVehicles) {
    World world;
    const BodyId body = world.addBody({});
    EXPECT_THROW(world.addVehicle({body, {}}), std::invalid_argument);
    WheelDesc flat;
    flat.radius = 0;
    EXPECT_THROW(world.addVehicle({body, {flat}}), std::invalid_argument);
    // The same body was refused twice above and is accepted now, so a failed addVehicle must leave
    // no vehicle behind on it.
    const VehicleId vehicle = world.addVehicle({body, {WheelDesc{}}});
    EXPECT_THROW(world.addVehicle({body, {WheelDesc{}}}), std::invalid_argument) << "one vehicle per body";
    EXPECT_THROW(world.setMotorTorque(vehicle, 1, 10), std::invalid_argument) << "no wheel 1";
    // A negative brake is refused although a negative motor torque is valid and means reverse.
    EXPECT_THROW(world.setBrakeTorque(vehicle, 0, -1), std::invalid_argument);
    world.removeBody(body);
    EXPECT_FALSE(world.contains(vehicle)) << "the vehicle goes with its chassis";
}

} // namespace
} // namespace engine::physics
