#pragma once

#include "desktop/PadFingers.hpp"
#include "engine/input/KeyAxes.hpp"

namespace engine {
class Engine;
class Scene;
} // namespace engine

namespace desktop {

class ButtonShortcuts;

// The stage before each frame that turns what the devices hold into the frame's input:
// the keys' "Horizontal" and "Vertical" axes, and the gamepad and the desktop's shortcut
// keys put onto the game's own on-screen controls, so every rule of the game stays as
// it is whichever way the player plays and the engine's input is set once per frame:
//
//   left stick      walks the joystick "Move_Turn_Joystick" (its scripted hold), turns
//                   the "Horizontal" axis (the steering wheel), and past half way holds
//                   the steer-left or steer-right pads
//   right trigger   past half way holds the gas pads
//   left trigger    past half way holds the brake pads
//   A               holds the handbrake pads; presses a dialog's main button
//   Start           presses the pause button
//   B               the phone's back key
//   P, Escape       press the pause button (Escape only on the desktop, where it is no back key)
//   Enter           presses a dialog's main button
// The buttons and pads pressed are named by the scene's ButtonShortcuts; presses and
// holds are fingers on the screen (PadFingers).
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

    // The input of the frame about to run, `dt` seconds after the last, from what the
    // devices hold (`devices`: a window's or a scenario's). Call once before each frame.
    engine::InputFrame frameFor(engine::Engine& engine, engine::InputFrame devices, float dt);
    // The window lost focus: the key axes fall back to rest at once.
    void releaseAll() { keyAxes_.reset(); }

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
    engine::KeyAxes keyAxes_;
    PadFingers fingers_;
    bool holdingJoystick_ = false;
};

} // namespace desktop
