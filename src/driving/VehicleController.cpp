/*
 * Hands driving control from the excavators to the dumper and relays braking to both. ChangeCar
 * switches components directly by type, while ApplyBreaks goes through sendMessage, which picks
 * out handlers by operation name at run time. Null objects and missing components are skipped.
 */
#include "driving/VehicleController.hpp"

#include "driving/CarController.hpp"
#include "driving/Rotation.hpp"
#include "engine/core/ComponentType.hpp"
#include "engine/core/Engine.hpp"
#include "engine/physics/RigidBody.hpp"
#include "engine/platform/PreferenceStore.hpp"

namespace game {

namespace {
// Calls the named operation on every component of the object that has one, as a
// message sent to an object reaches all of its components.
void sendMessage(engine::GameObject* target, std::string_view operation) {
    if (!target) return;
    for (const auto& c : target->components())
        if (c->type().hasOperation(operation)) c->callOperation(operation);
}

template <class T> void switchComponent(engine::GameObject* o, bool enabled) {
    if (!o) return;
    if (T* c = o->getComponent<T>()) c->setEnabled(enabled);
}
} // namespace

void VehicleController::describe(engine::Schema<VehicleController>& s) {
    s.field("excavator1", &VehicleController::excavator1)
        .field("dumper", &VehicleController::dumper)
        .field("exc", &VehicleController::exc)
        .operation("ChangeCar", &VehicleController::ChangeCar)
        .operation("ApplyBreaks", &VehicleController::ApplyBreaks);
}

void VehicleController::ChangeCar() {
    for (std::size_t i = 0; i < exc.size(); ++i) {
        const int choice = engine().prefs().getInt("choice", 0);
        // With three excavators and a stored choice of 1, entries 0 and 2 lose their controls; a
        // choice outside the list disables them all.
        if (static_cast<int>(i) == choice) continue;
        switchComponent<CarController>(exc[i], false);
        switchComponent<Rotation>(exc[i], false);
    }
    if (!dumper) return;
    // The body is released to the physics before the controller is enabled and reset with
    // Default().
    if (auto* body = dumper->getComponent<engine::RigidBody>()) body->setKinematic(false);
    if (auto* car = dumper->getComponent<CarController>()) {
        car->setEnabled(true);
        car->Default();
    }
    switchComponent<Rotation>(dumper, true);
}

void VehicleController::ApplyBreaks(bool) {
    sendMessage(excavator1, "ApplyBreaks");
    sendMessage(dumper, "ApplyBreaks");
}

} // namespace game
