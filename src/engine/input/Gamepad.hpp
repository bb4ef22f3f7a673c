#pragma once

#include "engine/input/InputFrame.hpp"

#include <SDL.h>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Log;

// Gamepads through SDL's game-controller interface, plugged in and out at any time.
// Each frame it adds what the pads do to the frame's input under names of their own,
// so it hides no other source and a recording keeps it:
//   - buttons as keys "gamepad-" + SDL's button name ("gamepad-a", "gamepad-start",
//     "gamepad-dpup"), held, pressed and released like keyboard keys;
//   - sticks and triggers as axes "gamepad-" + SDL's axis name: "gamepad-leftx",
//     "gamepad-lefty" (-1..1, right and up positive), "gamepad-lefttrigger" (0..1).
//     A stick or trigger at rest (inside its dead zone) adds no axis at all.
// Several pads count as one player: a button is held while any pad holds it, and an
// axis reads the pad farthest from rest.
class Gamepad {
  public:
    static constexpr std::string_view kPrefix = "gamepad-";
    static constexpr float kStickDeadZone = 0.15f;  // of full travel: a stick at rest is never quite centred
    static constexpr float kTriggerDeadZone = 0.05f; // of full travel

    // Starts SDL's game-controller system; pads already plugged in arrive as added
    // events. Without it (no joystick support) there are simply no pads. `log` names
    // each pad that comes and goes and must outlive this object.
    explicit Gamepad(Log& log);
    ~Gamepad();
    Gamepad(const Gamepad&) = delete;
    Gamepad& operator=(const Gamepad&) = delete;

    // Controller events (added, removed, button, axis); others are ignored.
    void handle(const SDL_Event& event);
    // Everything let go, as when the window loses focus; the pads stay connected.
    void releaseAll();
    // Adds this frame's buttons and axes to `frame`.
    void addTo(InputFrame& frame);

    int connectedCount() const { return static_cast<int>(opened_.size()); }

    // The key of a button and the axis of a stick or trigger, by SDL's numbering.
    static std::string buttonKey(SDL_GameControllerButton button);
    static std::string axisName(SDL_GameControllerAxis axis);

  private:
    struct Pad {
        std::set<std::string> buttons; // held
        std::map<std::string, float, std::less<>> axes;
    };

    void open(int deviceIndex);
    void close(SDL_JoystickID id);
    void buttonChanged(SDL_JoystickID id, std::uint8_t button, bool down);
    void axisMoved(SDL_JoystickID id, std::uint8_t axis, std::int16_t raw);
    // Brings the keys held by all pads together and notes what came up or went down.
    void refreshHeld();

    Log& log_;
    bool system_ = false;
    std::map<SDL_JoystickID, SDL_GameController*> opened_;
    std::map<SDL_JoystickID, Pad> pads_;
    std::set<std::string> held_;
    std::vector<std::string> pressed_;
    std::vector<std::string> released_;
};

} // namespace engine
