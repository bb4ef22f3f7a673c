/*
 * Answers closest-hit queries in two ways that share one filter. castRay walks the broadphase with
 * its own collector and tests each accepted shape through rayShape, while sweep leaves the
 * geometry to Bullet's convexSweepTest and only filters the results and notes their collider.
 * Objects are first judged whole, by owner and, if they carry a single collider, by that collider;
 * the children of a body's compound are judged one at a time later. Both functions turn the normal
 * against the query before returning, and give nullopt when nothing was met.
 */
#include "engine/physics/bullet/Queries.hpp"

#include "engine/physics/bullet/ShapeRay.hpp"

#include <algorithm>

namespace engine::physics::bullet {
namespace {

bool acceptsCollider(const ColliderRec& collider, const QueryFilter& filter) {
    // Layer n is bit n of the mask: a collider on layer 3 passes only when the bit worth 8 is set.
    // The shift is defined only for layers 0 to 31.
    return (!collider.trigger || filter.hitTriggers) && ((filter.layerMask >> collider.layer) & 1u) != 0 &&
           std::find(filter.skipColliders.begin(), filter.skipColliders.end(), collider.id) ==
               filter.skipColliders.end();
}

bool acceptsObject(const btBroadphaseProxy* proxy, const QueryFilter& filter) {
    const ObjectTag& tag = tagOf(*static_cast<const btCollisionObject*>(proxy->m_clientObject));
    if (filter.skipOwner && tag.owner == filter.skipOwner) return false;
    // A body's compound is judged child by child when it is hit.
    return !tag.collider || acceptsCollider(*tag.collider, filter);
}

ColliderRec* hitCollider(const btCollisionObject& object, const btCollisionWorld::LocalShapeInfo* info) {
    // For a compound, Bullet passes the child's index in m_triangleIndex. Without shape info the
    // -1 still finds a one-collider object's collider, but gives null for a compound.
    return colliderAt(object, info ? info->m_triangleIndex : -1);
}

// Collects the closest exact hit among the objects whose bounds the ray crosses.
struct RayCollector : btBroadphaseRayCallback {
    RayCollector(const btVector3& rayFrom, const btVector3& rayDirection, btScalar rayLength,
                 const QueryFilter& rayFilter)
        : from(rayFrom), direction(rayDirection), length(rayLength), filter(rayFilter) {
        for (int axis = 0; axis < 3; ++axis) {
            // The broadphase reads the inverses, the signs and m_lambda_max in its bounds test, so
            // they must be set before rayTest. A zero component gets a huge inverse instead of a
            // division by zero. As the direction is unit, m_lambda_max is simply the length.
            m_rayDirectionInverse[axis] = direction[axis] == 0 ? BT_LARGE_FLOAT : 1 / direction[axis];
            m_signs[axis] = m_rayDirectionInverse[axis] < 0;
        }
        m_lambda_max = length;
    }

    bool process(const btBroadphaseProxy* proxy) override {
        if (!acceptsObject(proxy, filter)) return true;
        const auto& object = *static_cast<const btCollisionObject*>(proxy->m_clientObject);
        const ObjectTag& tag = tagOf(object);
        if (tag.collider) {
            test(*tag.collider, *object.getCollisionShape(), object.getWorldTransform(), object);
        } else if (tag.body) {
            // A body's compound is taken apart here: each child is placed by the body's transform
            // times its own and tested as a separate shape, so that the hit names the child's
            // collider and its filter can differ from its siblings'.
            const btCompoundShape& compound = *tag.body->compound;
            for (int i = 0; i < compound.getNumChildShapes(); ++i) {
                ColliderRec& collider =
                    *static_cast<ColliderRec*>(compound.getChildShape(i)->getUserPointer());
                if (acceptsCollider(collider, filter))
                    test(collider, *compound.getChildShape(i),
                         object.getWorldTransform() * compound.getChildTransform(i), object);
            }
        }
        return true;
    }

    void test(ColliderRec& collider, const btCollisionShape& shape, const btTransform& transform,
              const btCollisionObject& object) {
        // The best hit so far shortens the reach of later tests: after a hit at 3 on a ray of
        // length 10, the next shape is tested only up to 3. At equal distance the earlier hit
        // stays.
        const btScalar reach = best ? best->distance : length;
        const std::optional<ShapeHit> hit = rayShape(shape, transform, object, from, direction, reach);
        if (hit && (!best || hit->distance < best->distance))
            best = QueryHit{&collider, &object, from + direction * hit->distance, hit->normal, hit->distance};
    }

    btVector3 from;
    btVector3 direction;
    btScalar length;
    // The copy holds only a span, so the caller's skipColliders must outlive the collector.
    QueryFilter filter;
    std::optional<QueryHit> best;
};

struct SweepCallback : btCollisionWorld::ClosestConvexResultCallback {
    SweepCallback(const btVector3& from, const btVector3& to, const QueryFilter& sweepFilter)
        : ClosestConvexResultCallback(from, to), filter(sweepFilter) {}

    // This replaces Bullet's group and mask test; the base version is not called.
    bool needsCollision(btBroadphaseProxy* proxy) const override { return acceptsObject(proxy, filter); }

    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result, bool normalInWorldSpace) override {
        ColliderRec* candidate = hitCollider(*result.m_hitCollisionObject, result.m_localShapeInfo);
        // A refused collider leaves the closest fraction as it was, so it cannot hide an accepted
        // one behind it.
        if (!candidate || !acceptsCollider(*candidate, filter)) return m_closestHitFraction;
        // Bullet reports only hits no farther than the closest so far, so the last accepted
        // candidate is the one that belongs to the final hit point and normal.
        collider = candidate;
        return ClosestConvexResultCallback::addSingleResult(result, normalInWorldSpace);
    }

    QueryFilter filter;
    ColliderRec* collider = nullptr;
};

// Normals always face back along the query, whichever side of a triangle was met.
btVector3 facing(btVector3 normal, const btVector3& direction) {
    normal.safeNormalize();
    return normal.dot(direction) > 0 ? -normal : normal;
}

} // namespace

std::optional<QueryHit> castRay(const btCollisionWorld& world, const btVector3& from,
                                const btVector3& direction, btScalar length, const QueryFilter& filter) {
    RayCollector collector(from, direction, length, filter);
    // Bullet's broadphase walk is not const, although it changes nothing.
    const_cast<btCollisionWorld&>(world).getBroadphase()->rayTest(from, from + direction * length, collector);
    if (!collector.best) return std::nullopt;
    collector.best->normal = facing(collector.best->normal, direction);
    return collector.best;
}

std::optional<QueryHit> sweep(const btCollisionWorld& world, const btConvexShape& shape,
                              const btTransform& from, const btVector3& direction, btScalar length,
                              const QueryFilter& filter) {
    btTransform to = from;
    to.setOrigin(from.getOrigin() + direction * length);
    SweepCallback callback(from.getOrigin(), to.getOrigin(), filter);
    world.convexSweepTest(&shape, from, to, callback);
    if (!callback.hasHit() || !callback.collider) return std::nullopt;
    // The fraction is a share of the path: 0.25 of a sweep of length 8 is a distance of 2.
    return QueryHit{callback.collider, callback.m_hitCollisionObject, callback.m_hitPointWorld,
                    facing(callback.m_hitNormalWorld, direction), callback.m_closestHitFraction * length};
}

} // namespace engine::physics::bullet
