#pragma once

#include "engine/core/Schema.hpp"

namespace engine {
class UiText;
struct PlayerSettings;
} // namespace engine

namespace desktop {

class SettingsService;

// The settings screen: music and effects volume, UI scale, window size and full screen,
// and the picture's render scale, shadows and particle effects (the player's settings
// file), and the game options kept in the preference store:
// steering sensitivity "steer" (the car controller divides 270 by it when it starts),
// the tilt-steering visuals "steering" and four-wheel drive "fourwheeldrive". Its
// buttons call step, toggle, resetAll, open and close by setting name:
//   step: "music", "effects", "scale", "render" (by 10 %), "steer" (by 5), "window" (the next size)
//   toggle: "fullscreen", "shadows", "particles", "tilt", "fourwheel"
// Nothing here touches the progress or the cash; resetting writes the defaults of the
// options above and of the settings file only.
class SettingsMenu : public engine::Component {
    HC_COMPONENT(SettingsMenu)
  public:
    engine::GameObject* screen = nullptr; // the screen's widgets, shown while it is open
    std::vector<engine::GameObject*>
        coveredItems; // hidden while open: menu items hit by rays, which the panel does not stop
    engine::UiText* musicText = nullptr;      // shows the music volume, "80 %"
    engine::UiText* effectsText = nullptr;    // shows the effects volume
    engine::UiText* scaleText = nullptr;      // shows the UI scale, "100 %"
    engine::UiText* windowText = nullptr;     // shows the window size, "1280x768"
    engine::UiText* fullscreenText = nullptr; // "ON" or "OFF"
    engine::UiText* steerText = nullptr;      // shows the steering sensitivity, "15"
    engine::UiText* tiltText = nullptr;       // "ON" or "OFF"
    engine::UiText* fourWheelText = nullptr;  // "ON" or "OFF"
    engine::UiText* renderScaleText = nullptr; // shows the render scale, "70 %"
    engine::UiText* shadowsText = nullptr;     // "ON" or "OFF"
    engine::UiText* particlesText = nullptr;   // "ON" or "OFF": smoke, dust and sparks

    static constexpr int kSteerDefault = 15; // the car controller's default for "steer"
    static constexpr int kSteerMin = 5;      // degrees of steer at full lock
    static constexpr int kSteerMax = 30;
    static constexpr int kSteerStep = 5;

    void open();
    void close();
    void step(std::string setting, int direction);
    void toggle(std::string setting);
    void resetAll();

  private:
    SettingsService* service();
    void refresh();
    void changeFile(const std::function<void(engine::PlayerSettings&)>& edit);

    std::vector<bool> coveredWereActive_;
};

} // namespace desktop
