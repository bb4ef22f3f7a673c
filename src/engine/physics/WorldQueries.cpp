/*
 * Answers ray and sphere casts against the physics world. Both check the query, scale its
 * direction to unit length so that distances along it are true lengths, hand the cast to castRay
 * or sweep, and turn a hit into a RayHit. A ray may be unlimited, in which case it is first cut to
 * the bounds of the world; a sphere cast needs a finite distance.
 */
#include "engine/physics/World.hpp"
#include "engine/physics/bullet/Checks.hpp"
#include "engine/physics/bullet/Convert.hpp"
#include "engine/physics/bullet/Queries.hpp"
#include "engine/physics/bullet/WorldImpl.hpp"

#include <BulletCollision/CollisionShapes/btSphereShape.h>
#include <algorithm>
#include <cmath>

namespace engine::physics {

using namespace bullet;

namespace {

// Where a ray leaves the box around everything in the world, or nothing when it misses the box. An
// unlimited ray is cast only that far: a finite ray keeps Bullet's hit fractions precise.
std::optional<btScalar> exitDistance(const btVector3& min, const btVector3& max, const btVector3& origin,
                                     const btVector3& direction) {
    // Starting at 0 rejects a box behind the origin. With a box from 2 to 5 on x and a ray along
    // +x, an origin at 0 gives 2 and 5 and returns 5; an origin at 10 gives -8 and -5, so exit
    // falls below enter.
    btScalar enter = 0;
    btScalar exit = BT_LARGE_FLOAT;
    for (int axis = 0; axis < 3; ++axis) {
        // A ray parallel to this pair of faces never crosses them, so only the origin's place
        // between them counts, and the division is avoided.
        if (std::abs(direction[axis]) < btScalar(1e-9)) {
            if (origin[axis] < min[axis] || origin[axis] > max[axis]) return std::nullopt;
            continue;
        }
        btScalar t0 = (min[axis] - origin[axis]) / direction[axis];
        btScalar t1 = (max[axis] - origin[axis]) / direction[axis];
        if (t0 > t1) std::swap(t0, t1);
        enter = std::max(enter, t0);
        exit = std::min(exit, t1);
    }
    if (exit < enter) return std::nullopt;
    return exit;
}

// A collider without a body reports a default BodyId and a null body user.
RayHit rayHit(const QueryHit& hit) {
    const ColliderRec& collider = *hit.collider;
    return {collider.id,
            collider.user,
            collider.body ? collider.body->id : BodyId{},
            collider.body ? collider.body->user : nullptr,
            toGlm(hit.point),
            toGlm(hit.normal),
            hit.distance};
}

} // namespace

std::optional<RayHit> World::raycast(const RayQuery& ray) const {
    constexpr std::string_view where = "raycast";
    requireFinite(where, "origin", ray.origin);
    requireFinite(where, "direction", ray.direction);
    const float directionLength = glm::length(ray.direction);
    if (!(directionLength > 0)) fail(where, "direction must not be zero");
    // NaN needs its own test because it compares false with 0. Infinity passes and means
    // unlimited.
    if (std::isnan(ray.maxDistance) || ray.maxDistance < 0) fail(where, "maxDistance must be >= 0");

    const Impl& w = *impl_;
    const btVector3 origin = toBt(ray.origin);
    const btVector3 direction = toBt(ray.direction / directionLength);
    btScalar length = ray.maxDistance;
    if (std::isinf(length)) {
        btVector3 min, max;
        w.broadphase.getBroadphaseAabb(min, max);
        const std::optional<btScalar> exit = exitDistance(min, max, origin, direction);
        if (!exit) return std::nullopt;
        // The extra unit keeps a surface lying on the box's far face clear of the ray's very end.
        length = *exit + 1;
    }
    if (length <= 0) return std::nullopt;

    const std::optional<QueryHit> hit = castRay(w.world, origin, direction, length,
                                                {.layerMask = ray.layerMask, .hitTriggers = ray.hitTriggers});
    if (!hit) return std::nullopt;
    return rayHit(*hit);
}

std::optional<RayHit> World::sphereCast(const SphereCastQuery& sphere) const {
    constexpr std::string_view where = "sphereCast";
    requireFinite(where, "origin", sphere.origin);
    requireFinite(where, "direction", sphere.direction);
    requirePositive(where, "radius", sphere.radius);
    const float directionLength = glm::length(sphere.direction);
    if (!(directionLength > 0)) fail(where, "direction must not be zero");
    if (!std::isfinite(sphere.maxDistance) || sphere.maxDistance < 0)
        fail(where, "maxDistance must be finite and >= 0");
    // A zero distance finds nothing, even where the sphere already overlaps something.
    if (sphere.maxDistance == 0) return std::nullopt;

    const btSphereShape shape(sphere.radius);
    const std::optional<QueryHit> hit =
        sweep(impl_->world, shape, btTransform(btQuaternion::getIdentity(), toBt(sphere.origin)),
              toBt(sphere.direction / directionLength), sphere.maxDistance,
              {.layerMask = sphere.layerMask, .skipColliders = sphere.ignore});
    if (!hit) return std::nullopt;
    return rayHit(*hit);
}

} // namespace engine::physics
