/*
 * Runs one long physics scene twice with the same input and requires results that match bit for
 * bit, then a third time with slightly different steering to show that the comparison can fail.
 * Each run builds a new world, adds everything in the same order and derives its input from the
 * step number. Events are appended to one flat list of floats as they occur, and the final poses
 * follow at the end. The steer scale is the only input that differs between runs.
 */
#include "PhysicsTestSupport.hpp"

#include <cmath>
#include <cstring>
#include <gtest/gtest.h>
#include <vector>

namespace engine::physics {
namespace {

using test::box;
using test::kStep;

// Everything a game frame does to physics, driven by the step number: a stack of crates hit by a
// kinematic pusher, balls on a mesh ramp, a car that steers and brakes, a walking character and a
// trigger. Returns every pose and every event after 30 s, as raw numbers.
std::vector<float> runScene(float steerScale) {
    World world;
    test::addGround(world, 200);
    std::vector<BodyId> bodies;
    // Rows of 4, 3, 2 and 1 make ten crates. Crates are 1 wide and 1.05 apart, which leaves a gap
    // of 0.05, and each row is shifted by half a crate so that it straddles the one below.
    for (int layer = 0; layer < 4; ++layer)
        for (int i = 0; i < 4 - layer; ++i)
            bodies.push_back(
                test::addBoxBody(world,
                                 {static_cast<float>(i) * 1.05f + 0.5f * static_cast<float>(layer),
                                  0.5f + static_cast<float>(layer), 10},
                                 {0.5f, 0.5f, 0.5f}, 20)
                    .body);
    const BodyId pusher = test::addBoxBody(world, {-6, 1, 10}, {0.5f, 1, 0.5f}, 1, true).body;
    ColliderDesc ramp;
    // Two triangles sharing the edge from corner 0 to corner 2 form a slope from y = 3 at z = -10
    // down to y = 0 at z = 0. The balls start above its high end, at z = -9, where the surface is
    // at 2.7.
    ramp.shape = MeshShape{{{-20, 3, -10}, {-10, 3, -10}, {-10, 0, 0}, {-20, 0, 0}}, {0, 1, 2, 0, 2, 3}};
    world.addCollider(ramp);
    for (int i = 0; i < 5; ++i) {
        ColliderDesc ball;
        ball.shape = SphereShape{0.3f};
        ball.body = world.addBody({test::at({-19.0f + 2.0f * static_cast<float>(i), 5, -9})});
        world.addCollider(ball);
        bodies.push_back(ball.body);
    }
    ColliderDesc zone = box({0, 1, -20}, {4, 1, 4});
    zone.trigger = true;
    world.addCollider(zone);

    BodyDesc carDesc;
    carDesc.pose = {{0, 0.8f, -40}, test::yaw(0)};
    carDesc.mass = 1500;
    const BodyId car = world.addBody(carDesc);
    world.addCollider(box({0, 0, 0}, {0.9f, 0.35f, 2.2f}, car));
    VehicleDesc vehicleDesc{car, {}, nullptr};
    // The order matters: the outer loop runs over z, so wheels 0 and 1 are the pair at z = 1.4 and
    // wheels 2 and 3 the pair at -1.4. The step loop steers w < 2 and drives w >= 2 on that basis.
    for (const float z : {1.4f, -1.4f})
        for (const float x : {-0.8f, 0.8f})
            vehicleDesc.wheels.push_back({{x, -0.1f, z}});
    const VehicleId vehicle = world.addVehicle(vehicleDesc);
    bodies.push_back(car);

    CharacterDesc walkerDesc;
    walkerDesc.position = {5, 1, -10};
    const CharacterId walker = world.addCharacter(walkerDesc);

    std::vector<float> record;
    for (int step = 0; step < 1500; ++step) {
        // Time comes from the step number and not from a clock, so every run sees the same input
        // at the same step.
        const float t = static_cast<float>(step) * kStep;
        // The pusher moves at 1.5 units a second for 4 s, from x = -6 to x = 0, and then stands
        // still. Its front face ends at 0.5, past the left side of the bottom row at -0.5, so it
        // does shove the stack.
        world.setBodyPose(pusher, test::at({-6 + std::min(t, 4.0f) * 1.5f, 1, 10}));
        if (step == 300) world.addTorque(bodies[0], {0, 500, 0});
        // True for the last 3 s of every 10. The motor is then off, all four wheels brake and the
        // centre of mass shifts, so changes made in mid-run are covered too.
        const bool braking = std::fmod(t, 10.0f) > 7;
        for (int w = 0; w < 4; ++w) {
            world.setMotorTorque(vehicle, w, !braking && w >= 2 ? 700 : 0);
            world.setBrakeTorque(vehicle, w, braking ? 750 : 0);
            world.setSteerAngle(vehicle, w, w < 2 ? steerScale * 25 * std::sin(t * 0.7f) : 0);
        }
        world.setCenterOfMass(car, {0, braking ? -0.3f : -0.2f, braking ? 0.2f : 0});
        world.simpleMove(walker, {2 * std::cos(t * 0.3f), 0, 2 * std::sin(t * 0.3f)}, kStep);
        world.step(kStep);
        for (const ContactEvent& e : world.contactEvents())
            record.insert(record.end(),
                          {static_cast<float>(e.colliderA.value), static_cast<float>(e.colliderB.value),
                           e.point.x, e.point.y, e.point.z});
        for (const TriggerEvent& e : world.triggerEvents())
            record.insert(record.end(),
                          {static_cast<float>(e.trigger.value), static_cast<float>(e.other.value)});
    }
    // Body poses are recorded only here, after the last step, whereas events were added along the
    // way. The length of the record thus depends on how many events occurred.
    for (const BodyId body : bodies) {
        const Pose p = world.bodyPose(body);
        record.insert(record.end(), {p.position.x, p.position.y, p.position.z, p.rotation.w, p.rotation.x,
                                     p.rotation.y, p.rotation.z});
    }
    const glm::vec3 at = world.characterPosition(walker);
    record.insert(record.end(), {at.x, at.y, at.z, world.wheel(vehicle, 0).rpm});
    return record;
}

// Compares bits, which is stricter than comparing values: 0.0 and -0.0 count as different. The
// size check comes first so that memcmp does not read past the shorter list.
bool identical(const std::vector<float>& a, const std::vector<float>& b) {
    return a.size() == b.size() && std::memcmp(a.data(), b.data(), a.size() * sizeof(float)) == 0;
}

TEST(Determinism, SameSceneAndInputGiveIdenticalResultsAfterThirtySeconds) {
    const std::vector<float> first = runScene(1.0f);
    const std::vector<float> second = runScene(1.0f);
    EXPECT_TRUE(identical(first, second));
    // The record is sensitive enough to see a small change of input.
    EXPECT_FALSE(identical(first, runScene(1.001f)));
}

} // namespace
} // namespace engine::physics
