/*
 * Implements the common collider behaviour and the box, sphere and capsule shapes. Enabling
 * registers a collider with the scene's physics system. Queries then prefer what the physics world
 * holds and fall back to the object's hierarchy and transform when the collider is in no world.
 */
#include "engine/physics/Colliders.hpp"

#include "engine/physics/PhysicsSystem.hpp"
#include "engine/physics/RigidBody.hpp"
#include "engine/physics/ShapeBounds.hpp"

#include <stdexcept>
#include <string>

namespace engine {

// ---- the collider base ----

void Collider::onEnable() {
    if (PhysicsSystem* p = PhysicsSystem::of(scene())) p->add(*this);
}

void Collider::onDisable() {
    if (PhysicsSystem* p = PhysicsSystem::of(scene())) p->remove(*this);
}

void Collider::onDestroy() {
    onDisable();
}

RigidBody* Collider::attachedRigidbody() const {
    if (physics_ && worldId_) {
        const physics::World& world = physics_->world();
        const physics::BodyId body = world.colliderBody(worldId_);
        // The cast is unchecked: it relies on the body's user pointer having been set from a
        // RigidBody pointer.
        return body ? static_cast<RigidBody*>(world.bodyUser(body)) : nullptr;
    }
    // Colliders that cannot move with a body, such as meshes and character controllers, get null
    // here even below a RigidBody.
    return canMoveWithBody() ? gameObject().getComponentInParent<RigidBody>() : nullptr;
}

Bounds Collider::bounds() const {
    if (physics_ && worldId_) {
        const physics::Aabb box = physics_->world().colliderBounds(worldId_);
        return {box.min, box.max};
    }
    const Transform& t = transform();
    const physics::Pose pose{t.transformPoint(center), t.rotation()};
    // shape() itself can throw, for example for a capsule direction of 3, so it is called inside
    // the try.
    try {
        return physicsglue::shapeBounds(shape(), pose, t.lossyScale());
    } catch (const std::invalid_argument&) {
        // A shape that cannot be built has no extent; its centre is still where it would be.
        return {pose.position, pose.position};
    }
}

std::optional<Vec3> colliderCentre(GameObject& object) {
    const std::vector<Collider*> colliders = object.getComponents<Collider>();
    if (colliders.empty()) return std::nullopt;
    // The first collider stands in if none is enabled.
    const Collider* chosen = colliders.front();
    for (const Collider* c : colliders)
        if (c->enabled()) {
            chosen = c;
            break;
        }
    // Must come before bounds(), which reads the world's copy and would otherwise give the place
    // from before this frame's moves.
    if (PhysicsSystem* p = PhysicsSystem::of(object.scene())) p->syncTransforms();
    return chosen->bounds().center();
}

// ---- the primitive colliders ----

void BoxCollider::describe(Schema<BoxCollider>& s) {
    // Registers the shared isTrigger and center fields, which each primitive's describe adds
    // before its own.
    describeCollider(s);
    s.field("size", &BoxCollider::size);
}

physics::Shape BoxCollider::shape() const {
    // The shape takes half extents: a size of (2, 1, 4) gives (1, 0.5, 2). The object's scale is
    // not applied here.
    return physics::BoxShape{size * 0.5f};
}

void SphereCollider::describe(Schema<SphereCollider>& s) {
    describeCollider(s);
    s.field("radius", &SphereCollider::radius);
}

physics::Shape SphereCollider::shape() const {
    return physics::SphereShape{radius};
}

void CapsuleCollider::describe(Schema<CapsuleCollider>& s) {
    describeCollider(s);
    s.field("radius", &CapsuleCollider::radius)
        .field("height", &CapsuleCollider::height)
        .field("direction", &CapsuleCollider::direction);
}

physics::Shape CapsuleCollider::shape() const {
    constexpr physics::Axis kAxes[] = {physics::Axis::X, physics::Axis::Y, physics::Axis::Z};
    // Checked before indexing, since `direction` is a plain int that can be set to anything and
    // would read outside kAxes.
    if (direction < 0 || direction > 2)
        throw std::invalid_argument("direction must be 0 (x), 1 (y) or 2 (z), got " +
                                    std::to_string(direction));
    return physics::CapsuleShape{radius, height, kAxes[direction]};
}

} // namespace engine
