#include "horses/TruckWoring.hpp"

#include "engine/physics/Colliders.hpp"
#include "horses/HorseSteps.hpp"
#include "shell/GameDialogs.hpp"

namespace game {

void TruckWoring::describe(engine::Schema<TruckWoring>&) {}

void TruckWoring::onTriggerEnter(engine::Collider& other) {
    if (other.gameObject().name() != "Destination") return;
    if (GameDialogs* dialogs = mainCameraDialogs(scene())) dialogs->Dia_Success();
}

} // namespace game
