/*
 * Copies placed meshes into one run of vertices and indices per material, then joins the runs into
 * a single mesh. Indices count from the start of their own run until finish shifts them, so meshes
 * can be added in any order. Parts come out sorted by material name, the order of the map.
 */
#include "content/scenery/MeshMerger.hpp"

#include <cmath>
#include <glm/common.hpp>

namespace content::scenery {

void MeshMerger::add(const engine::assets::Mesh& mesh, glm::vec3 at, float yaw) {
    const float c = std::cos(yaw), s = std::sin(yaw);
    // A yaw of a quarter turn takes +z to +x.
    const auto turn = [&](glm::vec3 v) { return glm::vec3(c * v.x + s * v.z, v.y, -s * v.x + c * v.z); };
    for (const engine::assets::MeshPart& part : mesh.parts) {
        Run& run = runs_[part.material];
        // Each part brings the vertices it uses, so a run indexes only its own.
        std::map<std::uint32_t, std::uint32_t> copied;
        for (std::uint32_t i = part.firstIndex; i < part.firstIndex + part.indexCount; ++i) {
            const std::uint32_t from = mesh.indices[i];
            // The size before the push is the slot the new vertex will take; for a vertex already
            // copied, emplace keeps the earlier slot.
            auto [found, fresh] = copied.emplace(from, static_cast<std::uint32_t>(run.vertices.size()));
            if (fresh) {
                engine::assets::MeshVertex v = mesh.vertices[from];
                v.position = turn(v.position) + at;
                v.normal = turn(v.normal);
                run.vertices.push_back(v);
            }
            run.indices.push_back(found->second);
        }
    }
}

engine::assets::Mesh MeshMerger::finish() {
    engine::assets::Mesh mesh;
    for (auto& [material, run] : runs_) {
        // Taken before this run's vertices go in: after a run of 24, the next run's index 0
        // becomes 24.
        const auto base = static_cast<std::uint32_t>(mesh.vertices.size());
        mesh.parts.push_back({material, static_cast<std::uint32_t>(mesh.indices.size()),
                              static_cast<std::uint32_t>(run.indices.size())});
        mesh.vertices.insert(mesh.vertices.end(), run.vertices.begin(), run.vertices.end());
        for (const std::uint32_t i : run.indices)
            mesh.indices.push_back(base + i);
    }
    runs_.clear();
    mesh.fitBounds();
    return mesh;
}

} // namespace content::scenery
