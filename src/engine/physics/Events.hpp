#pragma once

#include "engine/physics/Types.hpp"

namespace engine::physics {

// Two colliders started touching during the last step. A is the collider with the lower handle.
struct ContactEvent {
    ColliderId colliderA;
    ColliderId colliderB;
    void* colliderUserA = nullptr;
    void* colliderUserB = nullptr;
    BodyId bodyA; // none for a static collider or a character
    BodyId bodyB;
    void* bodyUserA = nullptr;
    void* bodyUserB = nullptr;
    glm::vec3 point{0.0f};            // m, world, the deepest contact point
    glm::vec3 normal{0.0f};           // world, unit, pointing from B towards A
    glm::vec3 relativeVelocity{0.0f}; // m/s, A's velocity at the point minus B's, before the step
};

// Another collider started overlapping a trigger during the last step. When both are triggers, the one
// with the lower handle is `trigger`.
struct TriggerEvent {
    ColliderId trigger;
    ColliderId other;
    void* triggerUser = nullptr;
    void* otherUser = nullptr;
    BodyId triggerBody;
    BodyId otherBody;
    void* triggerBodyUser = nullptr;
    void* otherBodyUser = nullptr;
};

} // namespace engine::physics
