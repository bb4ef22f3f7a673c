#pragma once

#include "engine/core/Math.hpp"

#include <string>

namespace engine {

class GameObject;

// On-screen widgets are laid out on an 800 × 480 design screen and scaled to the
// real one, keeping their shape, anchored to a corner, an edge or the centre of
// the screen (or of the nearest ancestor widget).
struct UiPlacement {
    std::string anchor = "center";     // top-left, top, top-right, left, center, right, bottom-left, bottom, bottom-right
    Vec4 rect{0.0f, 0.0f, 100.0f, 40.0f}; // centre offset x, y (y up) and width, height, in design pixels
};

inline constexpr float kDesignWidth = 800.0f;
inline constexpr float kDesignHeight = 480.0f;

bool isKnownAnchor(const std::string& anchor);
float uiScale(Vec2 screen, float userScale);
// Screen rectangle in pixels, origin bottom left.
Rect layoutRect(const GameObject& object, const UiPlacement& placement, Vec2 screen, float userScale);

} // namespace engine
