#pragma once

#include "engine/assets/Scenery.hpp"

#include <vector>

namespace content::scenery {

// Cars parked along the kerbs of the back streets, on the same grid as `townRing`: both sides of
// every street whose blocks lie within `extent` metres of the middle and clear of the hole, so none
// stands where the scene's own traffic or the player can go. Close up they are the town's traffic
// car, a little coarser, in a handful of paints; from afar a few boxes; both in the land's one
// material.
std::vector<engine::assets::SceneryTile> parkedCars(const engine::assets::SceneryRequest& request);

} // namespace content::scenery
