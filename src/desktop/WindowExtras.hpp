#pragma once

#include "engine/input/Gamepad.hpp"
#include "engine/platform/PlayerSettings.hpp"

#include <filesystem>
#include <functional>

namespace engine::render {
class Window;
struct RenderOptions;
} // namespace engine::render

namespace engine {
class Log;
}

namespace desktop {

class KeyBindings;
class SettingsService;

// The window run's part of the desktop extras: gamepads plugged in and out, the
// screenshot key, and the player's settings on the window and the sound.
class WindowExtras {
  public:
    struct Sound {
        std::function<void(float music, float effects)> setVolumes;
        std::function<void(std::filesystem::path)> requestScreenshot;
        std::function<void(const engine::render::RenderOptions&)> setPicture;
    };

    // Puts the settings' volumes and picture quality into effect now, and every later
    // change of the settings onto the window, the sound and the picture. All must
    // outlive this object.
    WindowExtras(engine::Log& log, SettingsService& settings, const KeyBindings& bindings,
                 engine::render::Window& window, Sound presenter);
    ~WindowExtras();
    WindowExtras(const WindowExtras&) = delete;
    WindowExtras& operator=(const WindowExtras&) = delete;

    void handle(const SDL_Event& event);
    void releaseAll() { gamepad_.releaseAll(); }
    void addTo(engine::InputFrame& frame) { gamepad_.addTo(frame); }

  private:
    void apply(const engine::PlayerSettings& settings);
    void takeScreenshot();

    engine::Log& log_;
    SettingsService& settings_;
    const KeyBindings& bindings_;
    engine::render::Window& window_;
    Sound presenter_;
    engine::Gamepad gamepad_;
    engine::PlayerSettings applied_;
};

} // namespace desktop
