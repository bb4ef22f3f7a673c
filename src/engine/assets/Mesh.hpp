#pragma once

#include <cstdint>
#include <glm/common.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <string>
#include <vector>

namespace engine::assets {

struct MeshVertex {
    glm::vec3 position; // model space, metres: y up, the model faces +z
    glm::vec3 normal;   // unit, outward
    glm::vec2 uv;       // texture coordinates, 0..1 across the face or strip they were made on
    float occlusion;    // baked ambient light that reaches the vertex: 1 open, 0 fully occluded

    bool operator==(const MeshVertex&) const = default;
};

// A run of triangles drawn with one material of the scene's material table.
struct MeshPart {
    std::string material;     // material name, e.g. "paint", "glass", "tyre"
    std::uint32_t firstIndex; // first entry of Mesh::indices
    std::uint32_t indexCount; // three per triangle

    bool operator==(const MeshPart&) const = default;
};

// A model made by code: indexed triangles, counter-clockwise seen from outside, grouped by material.
struct Mesh {
    std::vector<MeshVertex> vertices;
    std::vector<std::uint32_t> indices;
    std::vector<MeshPart> parts; // cover `indices` in order, one part per material
    glm::vec3 boundsMin{0.0f};   // axis-aligned bounds of the vertices, metres
    glm::vec3 boundsMax{0.0f};

    std::size_t triangleCount() const { return indices.size() / 3; }
    // Sets the bounds round the vertices (left as they are when there are none).
    void fitBounds() {
        if (vertices.empty()) return;
        boundsMin = boundsMax = vertices.front().position;
        for (const MeshVertex& v : vertices) {
            boundsMin = glm::min(boundsMin, v.position);
            boundsMax = glm::max(boundsMax, v.position);
        }
    }

    bool operator==(const Mesh&) const = default;
};

} // namespace engine::assets
