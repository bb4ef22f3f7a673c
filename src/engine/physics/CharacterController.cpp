/*
 * Exposes a capsule walker as a component: enabling and disabling it adds it to and removes it
 * from the scene's physics system, and moves are forwarded to that system while it belongs to one.
 */
#include "engine/physics/CharacterController.hpp"

#include "engine/physics/PhysicsSystem.hpp"

namespace engine {

void CharacterController::describe(Schema<CharacterController>& s) {
    // `center` is inherited, so its member pointer is cast to this class to fit the schema.
    s.field("radius", &CharacterController::radius)
        .field("height", &CharacterController::height)
        .field("center", static_cast<Vec3 CharacterController::*>(&Collider::center))
        .field("stepOffset", &CharacterController::stepOffset)
        .field("slopeLimit", &CharacterController::slopeLimit);
}

void CharacterController::onEnable() {
    if (PhysicsSystem* p = PhysicsSystem::of(scene())) p->add(*this);
}

void CharacterController::onDisable() {
    if (PhysicsSystem* p = PhysicsSystem::of(scene())) p->remove(*this);
}

void CharacterController::onDestroy() {
    onDisable();
}

// A controller out of a world (disabled, hidden, no physics in the scene) does not move.
void CharacterController::move(const Vec3& displacement) {
    if (physics_) physics_->move(*this, displacement, false);
}

void CharacterController::simpleMove(const Vec3& speed) {
    // The flag marks the vector as a speed in m/s, where move() passes a displacement in metres.
    if (physics_) physics_->move(*this, speed, true);
}

bool CharacterController::isGrounded() const {
    return grounded_;
}

Vec3 CharacterController::velocity() const {
    return velocity_;
}

physics::Shape CharacterController::shape() const {
    // The axis is fixed to Y, unlike CapsuleCollider's, which is selectable.
    return physics::CapsuleShape{radius, height, physics::Axis::Y};
}

} // namespace engine
