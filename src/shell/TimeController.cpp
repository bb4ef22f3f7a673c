/*
 * Counts a level's time down and handles the pause button and the back key. The start method picks
 * the limit by scene index and resets the static flags; update then takes back key, pause test,
 * countdown, time-up dialog and text in that order. The time left and both flags are static, so
 * they outlive a scene until the next start sets them.
 */
#include "shell/TimeController.hpp"

#include "engine/components/Camera.hpp"
#include "engine/components/TextLabel.hpp"
#include "engine/core/Engine.hpp"
#include "engine/platform/Log.hpp"
#include "shell/ExitDialog.hpp"
#include "shell/GameDialogs.hpp"

#include <string>

namespace game {

float TimeController::timeToCompleteLevel = 0.0f;
bool TimeController::isTimeOver = false;
bool TimeController::isGamePaused = false;

void TimeController::describe(engine::Schema<TimeController>& s) {
    s.field("timeTM", &TimeController::timeTM)
        .classField("timeToCompleteLevel", &TimeController::timeToCompleteLevel, 0.0f)
        .classField("isTimeOver", &TimeController::isTimeOver, false)
        .classField("isGamePaused", &TimeController::isGamePaused, false)
        .field("buttonPaused", &TimeController::buttonPaused)
        .field("cam", &TimeController::cam);
}

void TimeController::start() {
    const int index = engine().sceneIndex();
    if (index < 0 || static_cast<std::size_t>(index) >= timeToCompleteLevels.size()) {
        // A countdown without a limit would end the level at once; run none instead.
        engine().log().write("TimeController: no time limit for scene " + std::to_string(index) +
                             "; the level has no countdown");
        setEnabled(false);
        return;
    }
    // Scene index 2 gets 120 seconds; the last entry of the default table serves index 22.
    timeToCompleteLevel = static_cast<float>(timeToCompleteLevels[static_cast<std::size_t>(index)]);
    isTimeOver = false;
    isGamePaused = false;
    createExitDialog(engine(), exitClass, exitClassObject);
}

void TimeController::update() {
    engine::Engine& e = engine();
    if (e.input().backKeyReleased() && e.platform() == engine::Platform::Android) e.requestSceneLoad(2);

    if (!cam) return;
    ray = cam->screenPointToRay(e.input().mousePosition());
    if (e.input().mouseButtonDown(0) && engine::raycast(scene(), ray, hit) && hit.gameObject() == buttonPaused) {
        GameDialogs* dialogs = gameObject().getComponent<GameDialogs>();
        if (!dialogs) return;
        dialogs->Dia_Paused(true);
        // Reached only when the dialogs were found, so without them the game is not frozen.
        isGamePaused = true;
        e.clock().setTimeScale(0.0f);
    }

    // Stops once below zero. From 0.01 a frame of 0.02 leads to about -0.01, which the test below
    // takes as time up; exactly 0 still counts as time left.
    if (timeToCompleteLevel >= 0.0f && !isGamePaused) timeToCompleteLevel -= e.clock().deltaTime();

    if (timeToCompleteLevel < 0.0f && !isTimeOver) {
        engine::GameObject* mainCamera = scene().findWithTag("MainCamera");
        GameDialogs* dialogs = mainCamera ? mainCamera->getComponent<GameDialogs>() : nullptr;
        // isTimeOver is still false here, so the search is repeated in the next frame.
        if (!dialogs) return;
        dialogs->Dia_TimesUp();
        isTimeOver = true;
        e.clock().setTimeScale(0.0f);
    }

    // The cast cuts toward zero: 59.9 shows 59, and a final -0.01 shows 0.
    if (timeTM) timeTM->text = std::to_string(static_cast<int>(timeToCompleteLevel));
}

} // namespace game
