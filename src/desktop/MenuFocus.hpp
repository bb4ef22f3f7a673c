#pragma once

#include "engine/core/Math.hpp"

#include <optional>

namespace engine {
class GameObject;
}

namespace desktop {

class ButtonShortcuts;

// The keyboard's and the gamepad's focus on a menu or dialog: one of the buttons and
// items the screen on top names in its ButtonShortcuts `focus` list, among those that can
// be pressed now. It stays on the screen's first main button that can be pressed (else its
// first item) until the player moves it: Tab steps through the list in its order and back
// with Shift, and the arrows move to the nearest item that way on the screen.
class MenuFocus {
  public:
    enum class Move { None, Next, Previous, Up, Down, Left, Right };

    // Follows the screen on top (none: no focus) and makes this frame's move.
    void update(const ButtonShortcuts* top, Move move);
    // The item with the focus; none when the screen names no items or none can be pressed.
    engine::GameObject* focused() const { return focused_; }
    // Where the focused item is pressed, for Enter and the gamepad's A.
    std::optional<engine::Vec2> pressPoint() const;
    // What of the screen the focused item covers (pixels, origin bottom left).
    std::optional<engine::Rect> rect() const;

  private:
    const ButtonShortcuts* screen_ = nullptr;
    engine::GameObject* focused_ = nullptr;
    bool chosen_ = false; // the player moved the focus on this screen
};

} // namespace desktop
