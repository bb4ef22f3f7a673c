/*
 * Answers ray and sphere casts with components instead of world handles. Each query clears the
 * caller's hit, asks the scene's PhysicsSystem, and lets fill turn the world's optional result
 * into a RaycastHit. Transforms are synced first, by raycast on each call and by SphereCaster once
 * in its constructor. That sync does nothing while the world is locked, so a cast made from a
 * contact report misses moves still waiting in the queue.
 */
#include "engine/physics/Raycast.hpp"

#include "engine/physics/Colliders.hpp"
#include "engine/physics/PhysicsSystem.hpp"
#include "engine/physics/RigidBody.hpp"

#include <stdexcept>
#include <vector>

namespace engine {

GameObject* RaycastHit::gameObject() const {
    return collider ? &collider->gameObject() : nullptr;
}

RigidBody* RaycastHit::rigidbody() const {
    return collider ? collider->attachedRigidbody() : nullptr;
}

namespace {

bool fill(const std::optional<physics::RayHit>& found, RaycastHit& hit) {
    if (!found) return false;
    // The user pointer is untyped, so this cast holds only if it was stored as a Collider*.
    hit.collider = static_cast<Collider*>(found->colliderUser);
    hit.point = found->point;
    hit.normal = found->normal;
    hit.distance = found->distance;
    return true;
}

} // namespace

bool raycast(Scene& scene, const Ray& ray, RaycastHit& hit, float maxDistance, int layerMask) {
    return raycast(scene, ray.origin, ray.direction, hit, maxDistance, layerMask);
}

bool raycast(Scene& scene, const Vec3& origin, const Vec3& direction, RaycastHit& hit, float maxDistance,
             int layerMask) {
    // Cleared ahead of the early returns, so a hit reused from an earlier call cannot survive a
    // miss.
    hit = {};
    PhysicsSystem* physics = PhysicsSystem::of(scene);
    if (!physics) return false;
    // Rays see what game code moved this frame, as the next step will.
    physics->syncTransforms();
    physics::RayQuery query;
    query.origin = origin;
    query.direction = direction;
    query.maxDistance = maxDistance;
    // The conversion keeps the bits: the default mask, -5 as an int, becomes 0xFFFFFFFB, which is
    // every layer but 2.
    query.layerMask = static_cast<std::uint32_t>(layerMask);
    std::optional<physics::RayHit> found;
    try {
        found = physics->world().raycast(query);
    } catch (const std::invalid_argument&) {
        // A ray with no direction, or that starts nowhere, meets nothing.
        return false;
    }
    return fill(found, hit);
}

bool sphereCast(Scene& scene, const Vec3& origin, float radius, const Vec3& direction, RaycastHit& hit,
                float maxDistance, const GameObject* ignore, int layerMask) {
    return SphereCaster(scene, ignore).cast(origin, radius, direction, hit, maxDistance, layerMask);
}

SphereCaster::SphereCaster(Scene& scene, const GameObject* ignore) : physics_(PhysicsSystem::of(scene)) {
    if (!physics_) return;
    physics_->syncTransforms();
    // Gathered once, so a collider added under the ignored object later is not passed over by this
    // caster.
    if (ignore) physics_->collidersUnder(*ignore, ignored_);
}

bool SphereCaster::cast(const Vec3& origin, float radius, const Vec3& direction, RaycastHit& hit,
                        float maxDistance, int layerMask) const {
    hit = {};
    if (!physics_) return false;
    // Filled by position in SphereCastQuery's field order, where direction comes before radius,
    // unlike the parameters here. The query borrows ignored_ as a span and does not outlive the
    // call.
    const physics::SphereCastQuery query{
        origin, direction, radius, maxDistance, static_cast<std::uint32_t>(layerMask), ignored_};
    std::optional<physics::RayHit> found;
    try {
        found = physics_->world().sphereCast(query);
    } catch (const std::invalid_argument&) {
        // No size, no direction or no end: it meets nothing.
        return false;
    }
    return fill(found, hit);
}

} // namespace engine
