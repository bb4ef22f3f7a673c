#include "driving/Detection.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Scene.hpp"
#include "engine/physics/RigidBody.hpp"

namespace game {

namespace {
constexpr float kLookDown = 20.0f; // metres below the vehicle a bay is seen
}

void Detection::describe(engine::Schema<Detection>& s) {
    s.field("parking", &Detection::parking)
        .field("parkingRef", &Detection::parkingRef)
        .field("status", &Detection::status);
}

void Detection::update() {
    const engine::Vec3 down = -transform().up();
    if (!engine::raycast(scene(), transform().position(), down, hit, kLookDown)) return;
    if (hit.gameObject()->name() != "Parking" || status) return;
    if (auto* body = gameObject().getComponent<engine::RigidBody>()) body->setKinematic(true);
    if (!parkingRef) return;
    const engine::Vec3 bay = parkingRef->transform().position();
    // The vehicle keeps its own height: the bay only gives the spot and the heading.
    transform().setPosition({bay.x, transform().position().y, bay.z});
    transform().setRotation(parkingRef->transform().rotation());
    status = true;
    if (parking) parking->setActive(true);
}

} // namespace game
