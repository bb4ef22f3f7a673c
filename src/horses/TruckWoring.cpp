/*
 * Filters trigger contacts by exact object name and asks the main camera's dialogs for success at
 * once, without a wait.
 */
#include "horses/TruckWoring.hpp"

#include "engine/physics/Colliders.hpp"
#include "shell/GameDialogs.hpp"
#include "shell/SceneSteps.hpp"

namespace game {

void TruckWoring::describe(engine::Schema<TruckWoring>&) {}

void TruckWoring::onTriggerEnter(engine::Collider& other) {
    if (other.gameObject().name() != "Destination") return;
    if (GameDialogs* dialogs = mainCameraDialogs(scene())) dialogs->Dia_Success();
}

} // namespace game
