#pragma once

#include "engine/assets/Scenery.hpp"
#include "engine/core/Schema.hpp"

#include <vector>

namespace engine {

// Land out to the horizon around its object, made by a generator of the asset catalog from the
// parameters set here and drawn in tiles that each turn coarse with distance. Drawing only: it
// has no colliders, so what the player stands on, drives into or flies over stays the scene's own.
class Scenery : public Component {
    HC_COMPONENT(Scenery)
  public:
    SceneryName
        generator; // a scenery generator of the asset catalog ("countryside", "town", "streets", "parked")
    int seed = 1;  // picks the layout; the same seed gives the same land
    float extent = 1000.0f;        // half the side of the square filled, metres
    float hills = 0.0f;            // height of the highest hills, metres
    Vec4 hole{0.0f};               // x0, z0, x1, z1 in metres: left empty for the scene's own ground
    std::vector<float> clearings;  // x0, z0, x1, z1 per rectangle, metres: kept flat and empty
    std::vector<float> roads;      // x0, z0, x1, z1 per rectangle, metres: the scene's carriageways, to line
    std::vector<float> villages;   // x, z, radius per village, metres: where the generator sets them
    std::vector<float> farmsteads; // x, z, heading per farmstead, metres and degrees
    float hazeStart = 0.0f;        // metres to where the haze begins at ground level; 0 keeps the usual
    float hazeEnd = 0.0f;          // metres to where the haze is full at ground level; 0 keeps the usual

    // The land's tiles, in the object's space; empty until the component wakes.
    const std::vector<assets::SceneryTile>& tiles() const;

  private:
    void awake() override;

    const std::vector<assets::SceneryTile>* tiles_ = nullptr;
};

} // namespace engine
