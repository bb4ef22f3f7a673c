#pragma once

#include "desktop/VirtualTouches.hpp"

namespace engine {
class Engine;
class Scene;
} // namespace engine

namespace desktop {

// Puts the gamepad and the desktop's shortcut keys onto the game's own on-screen
// controls, before each frame's updates (an engine frame hook), so every rule of the
// game stays as it is whichever way the player plays:
//
//   left stick      walks the joystick "Move_Turn_Joystick" (its scripted hold), turns
//                   the "Horizontal" axis (the steering wheel), and past half way holds
//                   the pad vehicle's left or right pad
//   right trigger   past half way holds the gas pads (pad vehicle, car controller)
//   left trigger    past half way holds the brake pads
//   A               holds the handbrake pad; presses a dialog's main button
//   Start           presses the pause button
//   B               the phone's back key
//   P, Escape       press the pause button (Escape only on the desktop, where it is no back key)
//   Enter           presses a dialog's main button
// The buttons pressed are named by the scene's ButtonShortcuts; presses and holds are
// fingers on the screen (VirtualTouches).
//
// One source works the controls at a time, and a switch is never silent: a finger or
// the mouse button on the screen, or a key on the keyboard, takes over from the gamepad
// while it is down; the gamepad takes over again when it is used with nothing else
// down. While the gamepad has the controls the on-screen pads are drawn faded, and each
// switch is written to the log. A shortcut that would press a button while a finger or
// the mouse button is down is not pressed (it would move the game's one pointer away
// from the player's) and says so in the log.
class ControlBridge {
  public:
    enum class Source { TouchAndKeys, Gamepad };

    // Rewrites the input of the frame that is starting; installed as a frame hook.
    void apply(engine::Engine& engine);

    Source source() const { return source_; }
    bool gamepadInUse() const { return source_ == Source::Gamepad; }

    static constexpr const char* kJoystickName = "Move_Turn_Joystick";
    static constexpr float kPadThreshold = 0.5f; // stick or trigger travel that holds a pad

  private:
    void followSource(engine::Engine& engine, bool playerDown, bool gamepadUsed);
    void pressShortcuts(engine::Engine& engine, engine::Scene& scene, const engine::InputFrame& frame,
                        bool pointerBusy);
    void holdPads(engine::Scene& scene, const engine::InputFrame& frame);
    void walkJoystick(engine::Scene& scene, engine::Vec2 stick);

    Source source_ = Source::TouchAndKeys;
    VirtualTouches touches_;
    bool holdingJoystick_ = false;
};

} // namespace desktop
