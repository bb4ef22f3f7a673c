/*
 * Connects a body component to the physics world of its scene. Enabling and disabling join and
 * leave the PhysicsSystem, and physics_ is set while a world holds the body. Setters go through
 * PhysicsSystem::change or refresh, so they can be called during a step's reports, while getters
 * read the world directly.
 */
#include "engine/physics/RigidBody.hpp"

#include "engine/physics/PhysicsSystem.hpp"

namespace engine {

void RigidBody::describe(Schema<RigidBody>& s) {
    // isKinematic is bound to the member itself, so loading it bypasses setKinematic and its
    // refresh. The centre of mass is not a scene field and has to be set from code.
    s.field("mass", &RigidBody::mass)
        .field("useGravity", &RigidBody::useGravity)
        .field("drag", &RigidBody::drag)
        .field("angularDrag", &RigidBody::angularDrag)
        .field("interpolate", &RigidBody::interpolate)
        .field("isKinematic", &RigidBody::kinematic_);
}

void RigidBody::onEnable() {
    if (PhysicsSystem* p = PhysicsSystem::of(scene())) p->add(*this);
}

void RigidBody::onDisable() {
    if (PhysicsSystem* p = PhysicsSystem::of(scene())) p->remove(*this);
}

void RigidBody::onDestroy() {
    onDisable();
}

void RigidBody::setKinematic(bool kinematic) {
    // Stored even when no world holds the body, so the flag is there when it joins one.
    kinematic_ = kinematic;
    if (physics_) physics_->refresh(*this);
}

void RigidBody::setInterpolate(bool on) {
    interpolate = on;
    if (physics_) physics_->refresh(*this);
}

// Calls made while the body is out of a world (disabled, hidden, no physics in the scene) do nothing.
// A queued change checks again when it runs, since the body may have left the world by then.

Vec3 RigidBody::velocity() const {
    // Reads past the queue: after setVelocity in a contact report, this still gives the old
    // velocity until the reports are out.
    return physics_ ? physics_->world().linearVelocity(worldId_) : Vec3(0.0f);
}

void RigidBody::setVelocity(const Vec3& v) {
    // The vector is captured by value because the change may run after the caller's argument is
    // gone.
    if (physics_)
        physics_->change(*this, [this, v](physics::World& w) {
            if (physics_) w.setLinearVelocity(worldId_, v);
        });
}

Vec3 RigidBody::angularVelocity() const {
    return physics_ ? physics_->world().angularVelocity(worldId_) : Vec3(0.0f);
}

void RigidBody::setAngularVelocity(const Vec3& v) {
    if (physics_)
        physics_->change(*this, [this, v](physics::World& w) {
            if (physics_) w.setAngularVelocity(worldId_, v);
        });
}

void RigidBody::addTorque(const Vec3& torque) {
    if (physics_)
        physics_->change(*this, [this, torque](physics::World& w) {
            if (physics_) w.addTorque(worldId_, torque);
        });
}

void RigidBody::addForce(const Vec3& force) {
    if (physics_)
        physics_->change(*this, [this, force](physics::World& w) {
            if (physics_) w.addForce(worldId_, force);
        });
}

Vec3 RigidBody::centerOfMass() const {
    return centerOfMass_;
}

void RigidBody::setCenterOfMass(const Vec3& local) {
    centerOfMass_ = local;
    if (physics_)
        physics_->change(*this, [this](physics::World& w) {
            // Reads the member when it runs, not a captured copy: after two calls during one
            // report phase, both queued changes write the second value.
            if (physics_) w.setCenterOfMass(worldId_, centerOfMass_);
        });
}

} // namespace engine
