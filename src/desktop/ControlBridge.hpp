#pragma once

#include "desktop/FlightFingers.hpp"
#include "desktop/KeyBindings.hpp"
#include "desktop/MenuFocus.hpp"
#include "desktop/PadFingers.hpp"
#include "engine/input/KeyAxes.hpp"

namespace engine {
class Engine;
class Scene;
} // namespace engine

namespace desktop {

class ButtonShortcuts;

// The stage before each frame that turns what the devices hold into the frame's input:
// the keyboard and the gamepad work the game's own on-screen controls, as the key table
// (KeyBindings) says, so every rule of the game stays as it is whichever way the player
// plays and the engine's input is set once per frame:
//   - the driving pads (gas, brake, handbrake, steering) are held with fingers, the gear,
//     horn, camera, get-out and dig buttons tapped, all named by the scene's ButtonShortcuts;
//   - the walking joystick "Move_Turn_Joystick" is held (its scripted hold) at the keys'
//     direction, gliding in, or at the gamepad's stick;
//   - the plane's throttle lever and stick get fingers of their own (FlightFingers);
//   - the "Horizontal" axis (the steering wheel) glides toward the steering keys, and
//     the gamepad's stick adds to it; "Vertical" follows the gas and brake keys;
//   - pause, a dialog's main button and the back buttons are tapped; on a phone Escape
//     and B are its back key instead and reach the game as the escape key;
//   - on a menu or a dialog the arrows, Tab and the gamepad's pad or stick move a focus
//     between its buttons (MenuFocus), and Enter or A presses the focused one.
//
// One source works the controls at a time, and a switch is never silent: a finger or the
// mouse button on the screen takes over while it is down; with none down, the keyboard
// takes over while a key is down; the gamepad takes over when it is used with nothing else
// down. Only the source's holds are made; while the keyboard or the gamepad has the
// controls the on-screen pads are drawn faded, and each switch is written to the log. A
// shortcut that would press a button while a finger or the mouse button is down is not
// pressed (it would move the game's one pointer away from the player's) and says so; a
// mouse press that comes while fingers of the keys or the gamepad are still on the screen
// waits one frame for them to lift, since the first finger would be the game's pointer.
class ControlBridge {
  public:
    enum class Source { Pointer, Keyboard, Gamepad };

    // The input of the frame about to run, `dt` seconds after the last, from what the
    // devices hold (`devices`: a window's or a scenario's). Call once before each frame.
    engine::InputFrame frameFor(engine::Engine& engine, engine::InputFrame devices, float dt);
    // The window lost focus: the key axes fall back to rest at once.
    void releaseAll();

    Source source() const { return source_; }
    bool gamepadInUse() const { return source_ == Source::Gamepad; }
    // The keyboard or a gamepad has the controls: the pads fade and show their keys.
    bool keysInUse() const { return source_ != Source::Pointer; }
    const KeyBindings& bindings() const { return bindings_; }
    KeyBindings& bindings() { return bindings_; }
    // The focused button of the menu or dialog on top, if any (see MenuFocus).
    const MenuFocus& focus() const { return focus_; }

    static constexpr const char* kJoystickName = "Move_Turn_Joystick";

  private:
    void followSource(engine::Engine& engine, bool pointerDown, bool keyboardDown, bool gamepadUsed);
    void pressButtons(engine::Engine& engine, engine::Scene& scene, const engine::InputFrame& frame,
                      bool pointerBusy);
    void holdPads(engine::Engine& engine, engine::Scene& scene, const engine::InputFrame& frame);
    void walkJoystick(engine::Scene& scene, engine::Vec2 stick);
    void holdBackPress(engine::InputFrame& frame);
    MenuFocus::Move focusMove(engine::Engine& engine, const engine::InputFrame& frame);
    // The action's keys or gamepad input as they stand now, for the source in use.
    bool held(engine::Engine& engine, Action action, const engine::InputFrame& frame) const;
    bool pressed(engine::Engine& engine, Action action, const engine::InputFrame& frame) const;
    // Where a pair of actions points: -1, 0 or 1 for keys, the gamepad's travel for it.
    float direction(engine::Engine& engine, Action negative, Action positive,
                    const engine::InputFrame& frame) const;

    KeyBindings bindings_;
    Source source_ = Source::Pointer;
    engine::KeyAxes keyAxes_;   // "Horizontal" and "Vertical"
    engine::KeyAxes walkStick_; // the walking stick's "x" and "y" under the keys
    PadFingers fingers_;
    FlightFingers flight_;
    MenuFocus focus_;
    MenuFocus::Move stickMove_ = MenuFocus::Move::None; // the way the gamepad's stick moved the focus last
    bool holdingJoystick_ = false;
    bool pressWaiting_ = false;   // a mouse press held back for the fingers to lift first
    bool releaseWaiting_ = false; // and the release that came with it
};

} // namespace desktop
