#pragma once

// Vertex data of the unit primitives (sizes in FrameScene.hpp). Triangles wind
// counter-clockwise seen from outside in right-handed terms: (b - a) x (c - a)
// points along the outward normal.

#include "engine/render/FrameScene.hpp"

#include <cstdint>
#include <vector>

namespace engine::render {

struct MeshVertex {
    glm::vec3 position; // object space (m)
    glm::vec3 normal;   // unit, outward
};

struct MeshData {
    std::vector<MeshVertex> vertices;
    std::vector<std::uint16_t> indices; // triangles, three per face
};

// Reduced detail is for primitives that cover few pixels; boxes and planes are
// the same at both.
enum class MeshDetail { Full, Reduced };
inline constexpr int kMeshDetailCount = 2;

MeshData buildPrimitive(Primitive primitive, MeshDetail detail = MeshDetail::Full);

} // namespace engine::render
