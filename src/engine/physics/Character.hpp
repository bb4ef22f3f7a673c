#pragma once

#include "engine/physics/Types.hpp"

#include <vector>

namespace engine::physics {

// An upright capsule moved by sweeps. Its capsule is also a collider of the world: rays hit it,
// triggers report it and dynamic bodies bump off it, but it never pushes them.
struct CharacterDesc {
    glm::vec3 position{0.0f}; // m, world position of the capsule's centre
    float radius = 0.5f;      // m
    float height = 2.0f;      // m, end to end including both caps, >= 2 × radius
    float stepOffset = 0.3f;  // m, highest ledge climbed without jumping
    float slopeLimit = 45.0f; // degrees from horizontal, steepest slope walked up
    float skinWidth = 0.08f;  // m, gap kept to everything around
    int layer = 0;            // 0..31, the capsule's layer for ray masks
    void* user = nullptr;     // the owner's pointer, on the capsule collider and in hits
};

// One collider the character bumped into during a move (each collider once per move).
struct ControllerHit {
    ColliderId collider;
    void* colliderUser = nullptr;
    BodyId body; // none for a static collider or another character
    void* bodyUser = nullptr;
    glm::vec3 point{0.0f};         // m, world
    glm::vec3 normal{0.0f};        // world, unit, the surface normal facing the character
    glm::vec3 moveDirection{0.0f}; // world, unit, the direction of the sweep that met the collider
    float moveLength = 0.0f;       // m, how far that sweep went before it met the collider
};

struct MoveResult {
    std::vector<ControllerHit> hits; // in the order they were met
    bool grounded = false;           // something was below at the end of the move
    bool sides = false;              // something was met sideways
    bool above = false;              // something was met above
};

} // namespace engine::physics
