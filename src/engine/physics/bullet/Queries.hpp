#pragma once

#include "engine/physics/bullet/Records.hpp"

#include <BulletCollision/CollisionDispatch/btCollisionWorld.h>
#include <cstdint>
#include <optional>
#include <span>

// Closest-hit ray casts and convex sweeps that know our colliders: layers, triggers, and which child of
// a body's compound was hit.
namespace engine::physics::bullet {

struct QueryFilter {
    std::uint32_t layerMask = kAllLayers;
    bool hitTriggers = false;
    const void* skipOwner = nullptr; // everything of this body or character is passed over
    std::span<const ColliderId> skipColliders{};
};

struct QueryHit {
    ColliderRec* collider = nullptr;
    const btCollisionObject* object = nullptr;
    btVector3 point;
    btVector3 normal;  // unit
    btScalar distance; // along the query from its start
};

// `direction` is unit; `length` finite.
std::optional<QueryHit> castRay(const btCollisionWorld& world, const btVector3& from,
                                const btVector3& direction, btScalar length, const QueryFilter& filter);

// Sweeps `shape` without turning from `from` by `direction` × `length`.
std::optional<QueryHit> sweep(const btCollisionWorld& world, const btConvexShape& shape,
                              const btTransform& from, const btVector3& direction, btScalar length,
                              const QueryFilter& filter);

} // namespace engine::physics::bullet
