#pragma once

#include "engine/core/Math.hpp"

#include <optional>

namespace engine {
class Camera;
class GameObject;
} // namespace engine

namespace scenario {

// Where a finger taps an object, in screen pixels with the origin at the bottom left:
// an on-screen widget in the middle of where it is drawn ...
std::optional<engine::Vec2> widgetCentre(engine::GameObject& object);
// ... anything else at the centre of its collider's bounds (else its position) as the
// camera sees it.
engine::Vec2 seenThrough(const engine::Camera& camera, engine::GameObject& object);

} // namespace scenario
