#pragma once

#include "engine/assets/Scenery.hpp"

#include <vector>

namespace content::scenery {

// What lines the scene's own roads: kerbs along every carriageway between its junctions, zebra
// crossings near some of them, street lamps and now and then a bench on the pavements, plain boxes
// of them beyond a few dozen metres. Nothing
// stands in a clearing (the scene's goals and parking bays); no collider is made, so no route is
// blocked.
std::vector<engine::assets::SceneryTile> streets(const engine::assets::SceneryRequest& request);

} // namespace content::scenery
