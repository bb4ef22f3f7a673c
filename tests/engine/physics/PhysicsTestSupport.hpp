#pragma once

#include "engine/physics/World.hpp"

#include <cmath>

// Small scene builders for the physics tests; time always advances in the game's fixed steps.
namespace engine::physics::test {

inline constexpr float kStep = 0.02f; // s, the game's fixed step

inline void simulate(World& world, float seconds) {
    const int steps = static_cast<int>(std::lround(seconds / kStep));
    for (int i = 0; i < steps; ++i)
        world.step(kStep);
}

inline ColliderDesc box(glm::vec3 centre, glm::vec3 halfExtents, BodyId body = {}) {
    ColliderDesc desc;
    desc.shape = BoxShape{halfExtents};
    desc.localPose.position = centre;
    desc.body = body;
    return desc;
}

// A static floor whose top is at y = 0.
inline ColliderId addGround(World& world, float halfSize = 100.0f) {
    return world.addCollider(box({0, -0.5f, 0}, {halfSize, 0.5f, halfSize}));
}

struct BoxBody {
    BodyId body;
    ColliderId collider;
};

inline BoxBody addBoxBody(World& world, glm::vec3 position, glm::vec3 halfExtents, float mass = 1.0f,
                          bool kinematic = false) {
    BodyDesc desc;
    desc.pose.position = position;
    desc.mass = mass;
    desc.kinematic = kinematic;
    const BodyId body = world.addBody(desc);
    return {body, world.addCollider(box({0, 0, 0}, halfExtents, body))};
}

inline Pose at(glm::vec3 position) {
    return {position, {1, 0, 0, 0}};
}

inline glm::quat yaw(float degrees) {
    return glm::angleAxis(glm::radians(degrees), glm::vec3(0, 1, 0));
}

} // namespace engine::physics::test
