#include "engine/physics/bullet/Queries.hpp"

namespace engine::physics::bullet {
namespace {

bool acceptsCollider(const ColliderRec& collider, const QueryFilter& filter) {
    return (!collider.trigger || filter.hitTriggers) && ((filter.layerMask >> collider.layer) & 1u) != 0;
}

bool acceptsObject(const btBroadphaseProxy* proxy, const QueryFilter& filter) {
    const ObjectTag& tag = tagOf(*static_cast<const btCollisionObject*>(proxy->m_clientObject));
    if (filter.skipOwner && tag.owner == filter.skipOwner) return false;
    // A body's compound is judged child by child when it is hit.
    return !tag.collider || acceptsCollider(*tag.collider, filter);
}

ColliderRec* hitCollider(const btCollisionObject& object, const btCollisionWorld::LocalShapeInfo* info) {
    return colliderAt(object, info ? info->m_triangleIndex : -1);
}

struct RayCallback : btCollisionWorld::ClosestRayResultCallback {
    RayCallback(const btVector3& from, const btVector3& to, const QueryFilter& filter)
        : ClosestRayResultCallback(from, to), filter(filter) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override { return acceptsObject(proxy, filter); }

    btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool normalInWorldSpace) override {
        ColliderRec* candidate = hitCollider(*result.m_collisionObject, result.m_localShapeInfo);
        if (!candidate || !acceptsCollider(*candidate, filter)) return m_closestHitFraction;
        collider = candidate;
        return ClosestRayResultCallback::addSingleResult(result, normalInWorldSpace);
    }

    QueryFilter filter;
    ColliderRec* collider = nullptr;
};

struct SweepCallback : btCollisionWorld::ClosestConvexResultCallback {
    SweepCallback(const btVector3& from, const btVector3& to, const QueryFilter& filter)
        : ClosestConvexResultCallback(from, to), filter(filter) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override { return acceptsObject(proxy, filter); }

    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result, bool normalInWorldSpace) override {
        ColliderRec* candidate = hitCollider(*result.m_hitCollisionObject, result.m_localShapeInfo);
        if (!candidate || !acceptsCollider(*candidate, filter)) return m_closestHitFraction;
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

std::optional<QueryHit> castRay(const btCollisionWorld& world, const btVector3& from, const btVector3& direction,
                                btScalar length, const QueryFilter& filter) {
    const btVector3 to = from + direction * length;
    RayCallback callback(from, to, filter);
    world.rayTest(from, to, callback);
    if (!callback.hasHit() || !callback.collider) return std::nullopt;
    return QueryHit{callback.collider, callback.m_collisionObject, callback.m_hitPointWorld,
                    facing(callback.m_hitNormalWorld, direction), callback.m_closestHitFraction * length};
}

std::optional<QueryHit> sweep(const btCollisionWorld& world, const btConvexShape& shape, const btTransform& from,
                              const btVector3& direction, btScalar length, const QueryFilter& filter) {
    btTransform to = from;
    to.setOrigin(from.getOrigin() + direction * length);
    SweepCallback callback(from.getOrigin(), to.getOrigin(), filter);
    world.convexSweepTest(&shape, from, to, callback);
    if (!callback.hasHit() || !callback.collider) return std::nullopt;
    return QueryHit{callback.collider, callback.m_hitCollisionObject, callback.m_hitPointWorld,
                    facing(callback.m_hitNormalWorld, direction), callback.m_closestHitFraction * length};
}

} // namespace engine::physics::bullet
