/*
 * Freezes the vehicle by making its rigid body kinematic when it enters the marker's trigger, then
 * lets the delay sequence undo that.
 */
#include "driving/stopCar.hpp"

#include "engine/core/Engine.hpp"
#include "engine/physics/Colliders.hpp"
#include "engine/physics/RigidBody.hpp"
#include "engine/platform/Log.hpp"

namespace game {

void stopCar::describe(engine::Schema<stopCar>& s) {
    s.sequence("delay", &stopCar::delay);
}

void stopCar::onTriggerEnter(engine::Collider& other) {
    engine::GameObject& marker = other.gameObject();
    if (marker.name() != "parkingcube") return;
    // Other triggers have already returned above, so only the marker is deactivated.
    marker.setActive(false);
    engine().log().write("Car Collided with the box!");
    if (auto* body = gameObject().getComponent<engine::RigidBody>()) body->setKinematic(true);
    startSequence(&stopCar::delay);
}

engine::Sequence stopCar::delay() {
    co_await engine::waitGameSeconds(3.0);
    // The body is looked up afresh after the wait, not held across the suspension.
    if (auto* body = gameObject().getComponent<engine::RigidBody>()) body->setKinematic(false);
}

} // namespace game
