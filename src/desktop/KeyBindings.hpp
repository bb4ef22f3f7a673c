#pragma once

#include "engine/input/InputFrame.hpp"
#include "engine/input/Platform.hpp"

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Log;
}

namespace desktop {

// Everything a key or a gamepad button does in the game.
enum class Action {
    Gas,
    Brake,
    SteerLeft,
    SteerRight,
    Handbrake,
    Gear,
    Horn,
    CameraSwitch,
    GetOut,
    Dig,
    WalkForward,
    WalkBack,
    TurnLeft,
    TurnRight,
    ThrottleUp,
    ThrottleDown,
    StickForward,
    StickBack,
    RollLeft,
    RollRight,
    Pause,
    Press,
    Back,
    FocusNext,
    FocusPrevious,
    FocusUp,
    FocusDown,
    FocusLeft,
    FocusRight,
    FullScreen,
    Screenshot,
};

// A gamepad's way to an action: a button, or a stick or trigger pushed past half way.
struct PadInput {
    std::string name;       // the gamepad layer's name ("gamepad-a", "gamepad-righttrigger"); empty: none
    float direction = 0.0f; // 0: a button; +1 or -1: the axis pushed that way
};

struct KeyBinding {
    Action action;
    std::string name;    // what the player reads: "Gas", "Walk forward"
    std::string context; // where it works: "Driving", "On foot", "Flight", ...
    std::vector<std::string>
        keys; // SDL's key names, the first shown on the controls; "Shift+Tab": with Shift held
    std::vector<PadInput> pads; // the gamepad's inputs, the first shown on the controls
};

// The one table of what the keys and the gamepad do: every action with where it works,
// its keys and its gamepad input. Everything that reads the keyboard or the gamepad asks
// this table, so a binding changed here changes the game, its glyphs and its hints.
//
// Keys several actions share (W is the gas, walking forward and the throttle) work each
// action at once; the actions never meet, as only one vehicle or screen is live at a time.
// On a phone Escape and the gamepad's B are the back key, never a binding.
class KeyBindings {
  public:
    static constexpr float kPadThreshold = 0.5f; // stick or trigger travel that counts as pressed

    KeyBindings(); // the default keys
    const std::vector<KeyBinding>& all() const { return bindings_; }
    const KeyBinding& of(Action action) const;

    // A key of the action is down in this frame / went down in this frame.
    bool keyHeld(Action action, const engine::InputFrame& frame, engine::Platform platform) const;
    bool keyPressed(Action action, const engine::InputFrame& frame, engine::Platform platform) const;
    // How far the gamepad works the action, 0..1: a button is 0 or 1, an axis its travel that way.
    float padAmount(Action action, const engine::InputFrame& frame, engine::Platform platform) const;
    bool padHeld(Action action, const engine::InputFrame& frame, engine::Platform platform) const {
        return padAmount(action, frame, platform) >= kPadThreshold;
    }
    // The gamepad's button of the action went down in this frame (axes never do).
    bool padPressed(Action action, const engine::InputFrame& frame, engine::Platform platform) const;

    // `key` (the engine's name of a key, "f11") is a plain key of the action.
    bool bound(Action action, std::string_view key) const;

    // The player's keys over the defaults, by action id as the settings file keeps them
    // ("gas": ["W", "Up"]); an action or key name the game does not know keeps the default,
    // with a line in `log`. Actions not named keep their defaults.
    void apply(const std::map<std::string, std::vector<std::string>>& keys, engine::Log& log);
    // The keys that differ from the defaults, by action id: what the settings file keeps.
    std::map<std::string, std::vector<std::string>> changes() const;
    // `sdlName` is the action's one key from now on.
    void rebind(Action action, const std::string& sdlName);
    // The other actions of the action's context that `sdlName` works too.
    std::vector<Action> sharing(Action action, std::string_view sdlName) const;
    // The settings screen waits for a key to bind: the next keyboard key pressed is kept in
    // `captured` instead of working the game, and no key reaches the game meanwhile.
    bool capturing = false;
    std::optional<std::string> captured; // SDL's name of the key taken
    // While capturing, takes the frame's keyboard keys out of it.
    void capture(engine::InputFrame& frame);

    // What a glyph on the control shows: the first key, or the gamepad input ("RT", "A").
    std::string keyGlyph(Action action) const;
    std::string padGlyph(Action action) const;

  private:
    // Whether a table key matches among `keys` (the frame's held or pressed keys).
    bool matches(std::string_view key, const std::vector<std::string>& keys, const engine::InputFrame& frame,
                 engine::Platform platform) const;

    std::vector<KeyBinding> bindings_;
    std::vector<KeyBinding> defaults_;
};

// The action's name in the settings file: its name in lower case with dashes ("steer-left").
std::string actionId(const KeyBinding& binding);
// SDL's own spelling of a key given in any case ("keypad enter" is "Keypad Enter"), or
// nothing when no keyboard key has that name.
std::optional<std::string> sdlKeyName(std::string_view name);

// How a key of the table reads on screen: "W", "Space", "Enter", "Esc".
std::string keyCaption(std::string_view sdlName);

} // namespace desktop
