#pragma once

#include <BulletCollision/CollisionDispatch/btCollisionObject.h>
#include <BulletCollision/CollisionShapes/btCollisionShape.h>
#include <optional>

// A ray against one shape, worked out exactly for boxes, spheres and capsules: Bullet's general convex
// ray cast is iterative and misses by decimetres on large boxes such as a ground. A ray that starts
// inside a shape does not hit it.
namespace engine::physics::bullet {

struct ShapeHit {
    btScalar distance;
    btVector3 normal; // world, unit
};

// `direction` is unit; hits farther than `length` are not reported. `object` is the collision object
// the shape belongs to (for meshes, which go through Bullet's own exact triangle test).
std::optional<ShapeHit> rayShape(const btCollisionShape& shape, const btTransform& transform,
                                 const btCollisionObject& object, const btVector3& from,
                                 const btVector3& direction, btScalar length);

} // namespace engine::physics::bullet
