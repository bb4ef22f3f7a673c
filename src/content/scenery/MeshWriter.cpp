/*
 * Collects vertices and triangles into one growing mesh, which finish hands over as a single part.
 * A face gets four vertices of its own, so its flat normal is not shared with its neighbours; quad
 * then settles the winding from the stored positions.
 */
#include "content/scenery/MeshWriter.hpp"

#include <algorithm>
#include <glm/geometric.hpp>
#include <utility>

namespace content::scenery {

std::uint32_t MeshWriter::vertex(glm::vec3 position, glm::vec3 normal, Shade shade, float light) {
    mesh_.vertices.push_back({position, normal, paletteUv(shade), light});
    return static_cast<std::uint32_t>(mesh_.vertices.size() - 1);
}

void MeshWriter::triangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    mesh_.indices.insert(mesh_.indices.end(), {a, b, c});
}

void MeshWriter::quad(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d, glm::vec3 outward) {
    const auto& v = mesh_.vertices;
    const glm::vec3 normal = glm::cross(v[b].position - v[a].position, v[c].position - v[a].position);
    // Swapping b and d reverses both triangles and keeps the a-c diagonal.
    if (glm::dot(normal, outward) < 0.0f) std::swap(b, d);
    triangle(a, b, c);
    triangle(a, c, d);
}

void MeshWriter::face(glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec3 d, glm::vec3 outward, Shade shade,
                      float lightLow, float lightHigh) {
    glm::vec3 normal = glm::cross(b - a, c - a);
    if (glm::dot(normal, outward) < 0.0f) normal = -normal;
    const float length = glm::length(normal);
    // Corners a, b and c in a line give no direction, so the normal falls back to straight up
    // instead of dividing by zero.
    normal = length > 1e-6f ? normal / length : glm::vec3(0.0f, 1.0f, 0.0f);
    const float low = std::min({a.y, b.y, c.y, d.y});
    const float high = std::max({a.y, b.y, c.y, d.y});
    const auto light = [&](glm::vec3 p) {
        // A level face has no height to blend over and takes lightHigh; otherwise 0.7 to 1.0 gives
        // 0.85 halfway up.
        return high - low < 1e-3f ? lightHigh
                                  : lightLow + (lightHigh - lightLow) * (p.y - low) / (high - low);
    };
    quad(vertex(a, normal, shade, light(a)), vertex(b, normal, shade, light(b)),
         vertex(c, normal, shade, light(c)), vertex(d, normal, shade, light(d)), outward);
}

engine::assets::Mesh MeshWriter::finish() {
    engine::assets::Mesh mesh = std::move(mesh_);
    // A moved-from mesh has no promised contents, so it is reset before the writer is used again.
    mesh_ = {};
    if (mesh.vertices.empty()) return mesh;
    mesh.parts.push_back({material_, 0, static_cast<std::uint32_t>(mesh.indices.size())});
    mesh.fitBounds();
    return mesh;
}

} // namespace content::scenery
