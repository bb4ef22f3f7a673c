#pragma once

// A run of the real game driven the way a desktop player drives it: keyboard keys and
// the mouse as the devices hold them, gamepads through SDL's controller events and the
// Gamepad layer, all through the desktop layer as in a window; headless, one frame at a time.

#include "app/GameRuntime.hpp"
#include "engine/input/DeviceInput.hpp"
#include "engine/input/Gamepad.hpp"

#include <string>

namespace desktop::test {

SDL_Event padButton(SDL_GameControllerButton which, bool down);
SDL_Event padAxis(SDL_GameControllerAxis which, Sint16 value);

class DeskPlay {
  public:
    explicit DeskPlay(engine::Platform platform = engine::Platform::Linux);

    engine::Engine& engine() { return runtime.engine(); }
    engine::GameObject* find(const std::string& path) { return engine().scene()->findPath(path, true); }

    void load(int scene);
    void keyDown(const std::string& name);
    void keyUp(const std::string& name);
    void pad(const SDL_Event& event) { pads.handle(event); }
    void mouse(engine::Vec2 at, bool down);
    // Runs frames of 1/60 s with what is held now.
    void frames(int count);
    void seconds(float s) { frames(static_cast<int>(s * 60.0f + 0.5f)); }
    // Presses and releases a key over two frames, as a player's quick tap.
    void tapKey(const std::string& name);
    void tapPad(SDL_GameControllerButton which);
    // Starts a level through its mission dialog's start button (Enter).
    void startLevel(int scene);

    bool logged(const std::string& line);

    app::GameRuntime runtime;
    engine::Log padLog;
    engine::Gamepad pads{padLog};

  private:
    engine::DeviceInput devices_;
};

} // namespace desktop::test
