#pragma once

#include "engine/core/Schema.hpp"

namespace engine {
class ImageWidget;
class TextLabel;
} // namespace engine

namespace game {

// The one place where a level ends: the success, failed, time's-up and game-over
// dialogs, the pause dialog, their buttons, and the cash read-out of the HUD. It sits
// on the object tagged "MainCamera", next to the level timer.
class GameDialogs : public engine::Component {
    HC_COMPONENT(GameDialogs)
public:
    engine::GameObject* success = nullptr;   // the success dialog
    engine::GameObject* failed = nullptr;    // the failed dialog
    engine::GameObject* timesup = nullptr;   // the time's-up dialog
    engine::GameObject* gameover = nullptr;  // the game-over dialog
    engine::GameObject* paused = nullptr;    // the pause dialog
    engine::GameObject* allBG = nullptr;     // backdrop behind every dialog
    engine::GameObject* cashbar = nullptr;   // HUD: the cash display
    engine::GameObject* timebg = nullptr;    // HUD: the time display
    engine::GameObject* pausebg = nullptr;   // HUD: the pause-button backdrop
    engine::GameObject* lifes = nullptr;     // shown with the driving controls
    engine::GameObject* changebtn = nullptr; // the vehicle-change button, shown with the driving controls
    engine::GameObject* joystick2 = nullptr; // the walking joystick
    engine::ImageWidget* race = nullptr;     // driving buttons: switched off and on, their objects stay active
    engine::ImageWidget* brake = nullptr;
    engine::ImageWidget* handbrake = nullptr;
    engine::ImageWidget* left = nullptr;
    engine::ImageWidget* right = nullptr;
    engine::TextLabel* tmcash = nullptr;     // shows the stored cash
    engine::GameObject* btn_Paused = nullptr; // the pause button, looked up at "controllers/pause" on creation
    engine::GameObject* loading = nullptr;   // loading indicator

    void awake() override;
    void update() override;

    void Dia_Success();
    void Dia_Failed();
    void Dia_TimesUp();
    void Dia_GameOver();
    // true opens the pause dialog, false closes it; leaves the clock and the pause flag alone.
    void Dia_Paused(bool a);
    // Shows (true) or hides (false) the cash bar, the time display and the pause backdrop.
    void DisableVehControls(bool a);
    // Offers the interstitial and hides the pause button.
    void ShowAdd();

    void Btn_Main();
    void Btn_Restart();
    void Btn_Next();
    void Btn_Resume();

private:
    void endLevel(engine::GameObject* dialog);
    void setDrivingImages(bool on);
};

} // namespace game
