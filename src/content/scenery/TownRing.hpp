#pragma once

#include "engine/assets/Scenery.hpp"

#include <glm/vec2.hpp>
#include <vector>

namespace content::scenery {

constexpr float kTownBlock = 60.0f;  // metres from one street's middle to the next, as in the town itself
constexpr float kTownStreet = 10.0f; // metres of road and pavement between two blocks' kerbs

// Whether the rectangle a..b reaches into the request's hole at all: a block that would lie partly on
// the scene's own ground is left out whole.
bool touchesHole(const engine::assets::SceneryRequest& request, glm::vec2 a, glm::vec2 b);

// Back streets on a 60-metre grid around the scene's own town, their blocks lined with terraces
// that grow into taller blocks toward the edge: a skyline to close every street's view.
std::vector<engine::assets::SceneryTile> townRing(const engine::assets::SceneryRequest& request);

} // namespace content::scenery
