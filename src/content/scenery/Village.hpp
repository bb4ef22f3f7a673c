#pragma once

#include "content/scenery/Land.hpp"
#include "content/scenery/MeshWriter.hpp"

#include <glm/vec2.hpp>
#include <vector>

namespace content::scenery {

// A village or a farmstead the request sets down in the countryside.
struct Settlement {
    glm::vec2 centre; // metres
    float radius;     // metres of ground it takes
    float heading;    // radians: which way a farmstead's yard opens (0 toward +z)
    bool farm;        // a farmstead rather than a village
};

// The request's villages and farmsteads, in its order.
std::vector<Settlement> settlementsOf(const engine::assets::SceneryRequest& request);

// A village: a lane from the nearest country road through its middle and one across it, a church, a
// pub, a shop and a green at the crossroads, and houses in gardens along both lanes. `near` adds the
// gardens, hedges, windows and trees; from afar it is its houses and lanes.
void village(MeshWriter& out, const Land& land, const Settlement& place, bool near);

// A farmstead: house, barn and shed round a yard, a track out to the nearest country road.
void farmstead(MeshWriter& out, const Land& land, const Settlement& place, bool near);

} // namespace content::scenery
