/*
 * Switches a level's dialogs, HUD parts and controls, and moves on to other scenes from the dialog
 * buttons. The four ending operations go through endLevel, which mutes the sound, sets the pause
 * flag shared with TimeController and swaps the HUD for a dialog. Pausing goes through Dia_Paused,
 * and Btn_Resume undoes it with the control mode kept in LevelStart::count. Buttons that leave the
 * scene restore the volume before they request the load.
 */
#include "shell/GameDialogs.hpp"

#include "engine/components/ImageWidget.hpp"
#include "engine/components/TextLabel.hpp"
#include "engine/core/Engine.hpp"
#include "engine/platform/PreferenceStore.hpp"
#include "shell/LevelStart.hpp"
#include "shell/MobileAdsScript.hpp"
#include "shell/TimeController.hpp"

#include <string>

namespace game {

namespace {
// Scene references may be unset, so a missing object is skipped rather than treated as an error.
void show(engine::GameObject* o, bool shown) {
    if (o) o->setActive(shown);
}
} // namespace

void GameDialogs::describe(engine::Schema<GameDialogs>& s) {
    s.field("success", &GameDialogs::success)
        .field("failed", &GameDialogs::failed)
        .field("timesup", &GameDialogs::timesup)
        .field("gameover", &GameDialogs::gameover)
        .field("paused", &GameDialogs::paused)
        .field("allBG", &GameDialogs::allBG)
        .field("cashbar", &GameDialogs::cashbar)
        .field("timebg", &GameDialogs::timebg)
        .field("pausebg", &GameDialogs::pausebg)
        .field("lifes", &GameDialogs::lifes)
        .field("changebtn", &GameDialogs::changebtn)
        .field("joystick2", &GameDialogs::joystick2)
        .field("race", &GameDialogs::race)
        .field("brake", &GameDialogs::brake)
        .field("handbrake", &GameDialogs::handbrake)
        .field("left", &GameDialogs::left)
        .field("right", &GameDialogs::right)
        .field("tmcash", &GameDialogs::tmcash)
        .field("btn_Paused", &GameDialogs::btn_Paused)
        .field("loading", &GameDialogs::loading)
        .operation("Dia_Success", &GameDialogs::Dia_Success)
        .operation("Dia_Failed", &GameDialogs::Dia_Failed)
        .operation("Dia_TimesUp", &GameDialogs::Dia_TimesUp)
        .operation("Dia_GameOver", &GameDialogs::Dia_GameOver)
        .operation("Dia_Paused", &GameDialogs::Dia_Paused)
        .operation("DisableVehControls", &GameDialogs::DisableVehControls)
        .operation("ShowAdd", &GameDialogs::ShowAdd)
        .operation("Btn_Main", &GameDialogs::Btn_Main)
        .operation("Btn_Restart", &GameDialogs::Btn_Restart)
        .operation("Btn_Next", &GameDialogs::Btn_Next)
        .operation("Btn_Resume", &GameDialogs::Btn_Resume);
}

// The buttons that load a scene do not touch the time scale, so it is set to normal speed here
// when the component wakes.
void GameDialogs::awake() {
    engine().clock().setTimeScale(1.0f);
    MobileAdsScript::RequestInterstitial(engine());
    btn_Paused = scene().find("controllers/pause");
}

void GameDialogs::update() {
    if (tmcash) tmcash->text = std::to_string(engine().prefs().getInt("myCash"));
}

void GameDialogs::ShowAdd() {
    MobileAdsScript::ShowInterstitial(engine());
    show(btn_Paused, false);
}

// Common path of every ending. The HUD is hidden by passing false to DisableVehControls, whose
// argument means shown.
void GameDialogs::endLevel(engine::GameObject* dialog) {
    ShowAdd();
    engine().setListenerVolume(0.0f);
    TimeController::isGamePaused = true;
    show(dialog, true);
    show(allBG, true);
    DisableVehControls(false);
}

void GameDialogs::Dia_Success() {
    endLevel(success);
    // Winning level k (scene k + 2) opens level k + 1; a replay of an older level never lowers it.
    const int unlocked = engine().sceneIndex() - 1;
    // In scene 5, level 3, unlocked is 4: a stored 3 becomes 4, while a stored 7 stays.
    if (engine().prefs().getInt("LevelOpen") < unlocked) engine().prefs().setInt("LevelOpen", unlocked);
}

void GameDialogs::Dia_Failed() { endLevel(failed); }
void GameDialogs::Dia_TimesUp() { endLevel(timesup); }
void GameDialogs::Dia_GameOver() { endLevel(gameover); }

void GameDialogs::DisableVehControls(bool a) {
    show(cashbar, a);
    show(timebg, a);
    show(pausebg, a);
}

void GameDialogs::setDrivingImages(bool on) {
    for (engine::ImageWidget* image : {race, brake, handbrake, left, right})
        if (image) image->on = on;
}

// Both directions mute the sound and hide the walking and driving controls; just the dialog, the
// backdrop and the HUD follow the argument. After closing, the caller has to bring back volume and
// controls, as Btn_Resume does.
void GameDialogs::Dia_Paused(bool a) {
    engine().setListenerVolume(0.0f);
    show(joystick2, false);
    setDrivingImages(false);
    show(lifes, false);
    show(changebtn, false);
    show(paused, a);
    show(allBG, a);
    DisableVehControls(!a);
}

void GameDialogs::Btn_Main() {
    engine().setListenerVolume(1.0f);
    engine().requestSceneLoad(0);
}

void GameDialogs::Btn_Restart() {
    engine().setListenerVolume(1.0f);
    engine().requestSceneLoad(engine().sceneIndex());
    // The load happens after this handler, so the indicator shows for the rest of the frame.
    show(loading, true);
}

void GameDialogs::Btn_Next() {
    engine().setListenerVolume(1.0f);
    engine().requestSceneLoad(engine().sceneIndex() + 1);
}

void GameDialogs::Btn_Resume() {
    // This must come first, since it mutes the sound and hides the controls that the lines below
    // restore.
    Dia_Paused(false);
    // Mode 1 gets the joystick and mode 2 the driving controls. Mode 3 has no controls, and any
    // other value leaves them hidden as well.
    switch (LevelStart::count) {
    case 1:
        show(joystick2, true);
        break;
    case 2:
        setDrivingImages(true);
        show(lifes, true);
        show(changebtn, true);
        break;
    case 3:
        show(joystick2, false);
        break;
    default:
        break;
    }
    engine().setListenerVolume(1.0f);
    TimeController::isGamePaused = false;
    engine().clock().setTimeScale(1.0f);
}

} // namespace game
