#pragma once

#include "engine/assets/Mesh.hpp"

#include <optional>

namespace engine::assets::modelling {

struct OcclusionSettings {
    float radius = 0.4f;         // how far (metres) a vertex looks for surfaces that shade it
    std::optional<float> ground; // height of the ground the model stands on, in model space, if it does
    float strength = 0.85f;      // how dark a vertex that sees nothing but nearby surfaces gets (0..1)
};

// Bakes ambient occlusion into the vertices from the mesh's own triangles and the ground: a vertex in a
// corner, under a body or near the ground gets less of the sky. Rays are marched through a coarse grid
// of the surfaces, so the cost stays linear in vertices and triangles.
void bakeOcclusion(Mesh& mesh, const OcclusionSettings& settings);

} // namespace engine::assets::modelling
