#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace engine {

// Keys by SDL's names ("W", "Left", "Space", "Keypad Enter", "F12"), as scenarios and
// the key bindings write them; the engine's name of a key is SDL's in lower case. The
// gamepad's buttons are keys too: "gamepad-" and SDL's button name ("gamepad-a").
// The names compare without regard to case, as SDL's do.

// The engine's name of the key, or nothing when no key has that name.
std::optional<std::string> engineKeyName(std::string_view name);
// SDL's names of every keyboard key known here (the gamepad's buttons not included).
std::span<const std::string_view> keyboardKeyNames();
std::span<const std::string_view> gamepadButtonNames(); // without the "gamepad-" prefix

} // namespace engine
