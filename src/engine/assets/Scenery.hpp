#pragma once

#include "engine/assets/Mesh.hpp"

#include <array>
#include <functional>
#include <tuple>
#include <vector>

namespace engine::assets {

// What a scene asks a scenery generator for. The same request always makes the same land, so what a
// scene shows is decided by its data; the catalog builds each request once and keeps it.
struct SceneryRequest {
    int seed = 1;                 // picks the layout: fields, woods, roads, houses
    float extent = 1000.0f;       // half the side of the square filled, metres, around the scenery's origin
    float hills = 0.0f;           // height of the highest hills, metres
    std::array<float, 4> hole{};  // x0, z0, x1, z1 (metres): left empty, the scene draws its own ground there
    std::vector<float> clearings; // x0, z0, x1, z1 per rectangle (metres): kept flat, with nothing standing
    std::vector<float> roads; // x0, z0, x1, z1 per rectangle (metres): the scene's own carriageways, to line
    std::vector<float> villages;   // x, z, radius per village (metres): where the generator sets them
    std::vector<float> farmsteads; // x, z, heading (metres, degrees) per farmstead

    // Spelled out: the browser build's C++ library has no three-way comparison for std::array.
    friend bool operator<(const SceneryRequest& a, const SceneryRequest& b) {
        return std::tie(a.seed, a.extent, a.hills, a.hole, a.clearings, a.roads, a.villages, a.farmsteads) <
               std::tie(b.seed, b.extent, b.hills, b.hole, b.clearings, b.roads, b.villages, b.farmsteads);
    }
};

// One square of the land, culled on its own: `near` for a close view, `far` (fewer triangles) beyond
// `farBeyond` metres from its centre.
struct SceneryTile {
    Mesh near;
    Mesh far;
    float farBeyond = 0.0f;
    std::vector<std::array<float, 4>> streets; // x0, z0, x1, z1 (metres): the carriageways it lays, for maps
};

using SceneryGenerator = std::function<std::vector<SceneryTile>(const SceneryRequest&)>;

} // namespace engine::assets
