#pragma once

#include "engine/assets/Scenery.hpp"

#include <vector>

namespace content::scenery {

// Fields between hedgerows, woods, country roads, villages and now and then a town, over rolling
// hills that flatten toward the clearings; made in squares a kilometre across.
std::vector<engine::assets::SceneryTile> countryside(const engine::assets::SceneryRequest& request);

} // namespace content::scenery
