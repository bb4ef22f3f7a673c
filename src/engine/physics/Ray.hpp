#pragma once

#include "engine/physics/Types.hpp"

#include <cstdint>
#include <limits>
#include <span>

namespace engine::physics {

struct RayQuery {
    glm::vec3 origin{0.0f};                                     // m, world
    glm::vec3 direction{0.0f, 0.0f, 1.0f};                      // world, any length but zero
    float maxDistance = std::numeric_limits<float>::infinity(); // m, infinity for no limit
    std::uint32_t layerMask = kDefaultRaycastLayers;            // bit n accepts colliders on layer n
    bool hitTriggers = false;                                   // triggers are skipped unless this is set
};

// A sphere moved along a line: what a camera's boom or a thrown ball meets first. Triggers are never met.
struct SphereCastQuery {
    glm::vec3 origin{0.0f};                          // m, world: the sphere's centre at the start
    glm::vec3 direction{0.0f, 0.0f, 1.0f};           // world, any length but zero
    float radius = 0.5f;                             // m, above zero
    float maxDistance = 1.0f;                        // m, finite: how far the centre travels
    std::uint32_t layerMask = kDefaultRaycastLayers; // bit n accepts colliders on layer n
    std::span<const ColliderId> ignore{};            // passed over, as a player's own colliders
};

struct RayHit {
    ColliderId collider;
    void* colliderUser = nullptr;
    BodyId body; // none for a static collider or a character
    void* bodyUser = nullptr;
    glm::vec3 point{0.0f};  // m, world
    glm::vec3 normal{0.0f}; // world, unit, the surface normal facing the ray
    float distance = 0.0f;  // m, from the origin along the direction (a sphere's centre, for a sphere cast)
};

} // namespace engine::physics
