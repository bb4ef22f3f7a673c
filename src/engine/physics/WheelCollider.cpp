/*
 * Exposes a wheel's settings to scenes and its simulated state to game code. The wheel joins the
 * PhysicsSystem when enabled, and buildVehicles later gives it a vehicle handle and an index. The
 * queries need both the system and that handle, and fall back to resting values otherwise.
 */
#include "engine/physics/WheelCollider.hpp"

#include "engine/physics/PhysicsSystem.hpp"

namespace engine {

void WheelCollider::describe(Schema<WheelCollider>& s) {
    // buildVehicles copies the radius, suspension and friction values when it builds the vehicle;
    // steerAngle and the two torques are read again before each step.
    s.field("radius", &WheelCollider::radius)
        .field("suspensionDistance", &WheelCollider::suspensionDistance)
        .field("suspensionSpring", &WheelCollider::suspensionSpring)
        .field("suspensionDamper", &WheelCollider::suspensionDamper)
        .field("friction", &WheelCollider::friction)
        .field("steerAngle", &WheelCollider::steerAngle)
        .field("motorTorque", &WheelCollider::motorTorque)
        .field("brakeTorque", &WheelCollider::brakeTorque);
}

void WheelCollider::onEnable() {
    if (PhysicsSystem* p = PhysicsSystem::of(scene())) p->add(*this);
}

void WheelCollider::onDisable() {
    if (PhysicsSystem* p = PhysicsSystem::of(scene())) p->remove(*this);
}

void WheelCollider::onDestroy() {
    onDisable();
}

// Until its vehicle is built (and whenever the wheel has no chassis) the wheel stands still where
// its object is.

float WheelCollider::rpm() const {
    // The handle is tested before the index is used, because wheelIndex_ is -1 when the world
    // refused the vehicle.
    return physics_ && vehicle_ ? physics_->world().wheel(vehicle_, wheelIndex_).rpm : 0.0f;
}

bool WheelCollider::isGrounded() const {
    return physics_ && vehicle_ && physics_->world().wheel(vehicle_, wheelIndex_).grounded;
}

void WheelCollider::getWorldPose(Vec3& position, Quat& rotation) const {
    if (physics_ && vehicle_) {
        // Fetched once, so position and rotation come from the same wheel state.
        const physics::WheelState state = physics_->world().wheel(vehicle_, wheelIndex_);
        position = state.pose.position;
        rotation = state.pose.rotation;
        return;
    }
    position = transform().position();
    rotation = transform().rotation();
}

} // namespace engine
