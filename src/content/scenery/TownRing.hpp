#pragma once

#include "engine/assets/Scenery.hpp"

#include <vector>

namespace content::scenery {

// Back streets on a 60-metre grid around the scene's own town, their blocks lined with terraces
// that grow into taller blocks toward the edge: a skyline to close every street's view.
std::vector<engine::assets::SceneryTile> townRing(const engine::assets::SceneryRequest& request);

} // namespace content::scenery
