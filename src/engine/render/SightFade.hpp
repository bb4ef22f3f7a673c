#pragma once

#include "engine/render/FrameScene.hpp"

namespace engine::render {

// Whether a drawn mesh stands on the straight line between two world points: what would hide a
// followed player from the camera that follows him.
bool standsOnLine(const MeshDraw& draw, glm::vec3 from, glm::vec3 to);

} // namespace engine::render
