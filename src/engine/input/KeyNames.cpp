/*
 * Checks key names against two fixed tables and returns accepted ones in lower case. engineKeyName
 * lowers its input once, picks the table by the gamepad prefix and passes the lowered text to
 * knows, which relies on that having been done. The two getters expose the same tables the lookup
 * uses, so what they list and what is accepted stay in step.
 */
#include "engine/input/KeyNames.hpp"

#include <algorithm>
#include <cctype>

namespace engine {
namespace {

// The names SDL gives the keys of a desktop keyboard.
constexpr std::string_view kKeyboard[] = {
    "A",          "B",          "C",        "D",          "E",           "F",
    "G",          "H",          "I",        "J",          "K",           "L",
    "M",          "N",          "O",        "P",          "Q",           "R",
    "S",          "T",          "U",        "V",          "W",           "X",
    "Y",          "Z",          "0",        "1",          "2",           "3",
    "4",          "5",          "6",        "7",          "8",           "9",
    "'",          ",",          "-",        ".",          "/",           ";",
    "=",          "[",          "\\",       "]",          "`",           "Return",
    "Escape",     "Backspace",  "Tab",      "Space",      "CapsLock",    "F1",
    "F2",         "F3",         "F4",       "F5",         "F6",          "F7",
    "F8",         "F9",         "F10",      "F11",        "F12",         "F13",
    "F14",        "F15",        "F16",      "F17",        "F18",         "F19",
    "F20",        "F21",        "F22",      "F23",        "F24",         "PrintScreen",
    "ScrollLock", "Pause",      "Insert",   "Home",       "PageUp",      "Delete",
    "End",        "PageDown",   "Right",    "Left",       "Down",        "Up",
    "Numlock",    "Keypad /",   "Keypad *", "Keypad -",   "Keypad +",    "Keypad Enter",
    "Keypad 0",   "Keypad 1",   "Keypad 2", "Keypad 3",   "Keypad 4",    "Keypad 5",
    "Keypad 6",   "Keypad 7",   "Keypad 8", "Keypad 9",   "Keypad .",    "Menu",
    "Left Ctrl",  "Left Shift", "Left Alt", "Right Ctrl", "Right Shift", "Right Alt",
};

// SDL's names of a game controller's buttons.
constexpr std::string_view kGamepad[] = {
    "a",
    "b",
    "x",
    "y",
    "back",
    "guide",
    "start",
    "leftstick",
    "rightstick",
    "leftshoulder",
    "rightshoulder",
    "dpup",
    "dpdown",
    "dpleft",
    "dpright",
    "misc1",
    "paddle1",
    "paddle2",
    "paddle3",
    "paddle4",
    "touchpad",
};

// Must stay lower case, because it is compared with text that has already been lowered.
constexpr std::string_view kGamepadPrefix = "gamepad-";

std::string lower(std::string_view text) {
    std::string out(text);
    // Taking unsigned char matters: std::tolower is undefined for negative values, which bytes
    // above 127 would be where char is signed.
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

// Asked for every key of every binding each frame: compared in place, nothing lowered or allocated.
bool knows(std::span<const std::string_view> names, std::string_view lowered) {
    // Only the table's side is lowered here, so "keypad enter" matches the entry "Keypad Enter"
    // but a capitalised argument would not. The size test comes first because std::equal is given
    // no end for `lowered` and would otherwise read past it.
    return std::any_of(names.begin(), names.end(), [&](std::string_view n) {
        return n.size() == lowered.size() && std::equal(n.begin(), n.end(), lowered.begin(), [](char a, char b) {
                   return std::tolower(static_cast<unsigned char>(a)) == static_cast<unsigned char>(b);
               });
    });
}

} // namespace

std::optional<std::string> engineKeyName(std::string_view name) {
    std::string lowered = lower(name);
    // "Gamepad-A" becomes "gamepad-a" and its rest, "a", is looked up among the buttons. A
    // prefixed name never falls through to the keyboard table, so "gamepad-w" is refused, as is
    // the bare prefix, whose empty rest matches no entry.
    if (lowered.starts_with(kGamepadPrefix)) {
        if (!knows(kGamepad, std::string_view(lowered).substr(kGamepadPrefix.size()))) return std::nullopt;
    } else if (!knows(kKeyboard, lowered)) {
        return std::nullopt;
    }
    return lowered;
}

// The span views a constant array with static storage, so it stays valid for the whole run.
std::span<const std::string_view> keyboardKeyNames() {
    return kKeyboard;
}
// Add the prefix before passing one of these to engineKeyName: a plain "a" would be taken for the
// keyboard key.
std::span<const std::string_view> gamepadButtonNames() {
    return kGamepad;
}

} // namespace engine
