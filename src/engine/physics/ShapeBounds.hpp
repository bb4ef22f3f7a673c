#pragma once

#include "engine/physics/Collider.hpp"
#include "engine/physics/Colliders.hpp"

namespace engine::physicsglue {

// World bounds of a shape at a pose and scale, worked out as the world builds shapes: for colliders
// that are not in a world (disabled, hidden, or in a scene without physics).
Bounds shapeBounds(const physics::Shape& shape, const physics::Pose& pose, Vec3 scale);

} // namespace engine::physicsglue
