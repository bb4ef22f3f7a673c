/*
 * Carries out single steps of a run and looks up the dialogs. Once a null object clears going_,
 * later steps return without acting.
 */
#include "horses/HorseSteps.hpp"

#include "engine/core/Scene.hpp"
#include "shell/GameDialogs.hpp"

namespace game {

StepRun& StepRun::setActive(engine::GameObject* o, bool active) {
    if (!going_) return *this;
    if (!o) {
        going_ = false;
        return *this;
    }
    o->setActive(active);
    return *this;
}

GameDialogs* mainCameraDialogs(engine::Scene& scene) {
    engine::GameObject* camera = scene.findWithTag("MainCamera");
    return camera ? camera->getComponent<GameDialogs>() : nullptr;
}

} // namespace game
