/*
 * Collects pieces and turns them into one indexed mesh. build() goes through the pieces material
 * by material, has shade() work out a normal for each corner, and merges equal vertices through
 * one hash map shared by the whole model. Bounds and occlusion come last, because both need the
 * finished geometry. Smoothing looks at one piece at a time, whereas vertex sharing and occlusion
 * work across all of them.
 */
#include "engine/assets/modelling/Model.hpp"

#include "compat/bit.hpp"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>
#include <stdexcept>
#include <unordered_map>

namespace engine::assets::modelling {

namespace {

// Compares exact bits with no tolerance: corners that differ in the last digit do not count as the
// same position and are not smoothed together.
struct PositionKey {
    std::uint32_t x, y, z;
    bool operator==(const PositionKey&) const = default;
};
struct PositionHash {
    std::size_t operator()(const PositionKey& k) const {
        return (k.x * 73856093u) ^ (k.y * 19349663u) ^ (k.z * 83492791u);
    }
};
PositionKey keyOf(glm::vec3 p) {
    // +0.0f folds -0 into 0 so that mirrored seams meet.
    return {compat::bitCast<std::uint32_t>(p.x + 0.0f), compat::bitCast<std::uint32_t>(p.y + 0.0f),
            compat::bitCast<std::uint32_t>(p.z + 0.0f)};
}

// The angle of a triangle at its corner k (0..2), radians.
float cornerAngle(const Corner* c, std::size_t k) {
    const glm::vec3 p = c[k].position;
    const glm::vec3 a = c[(k + 1) % 3].position - p, b = c[(k + 2) % 3].position - p;
    const float la = glm::length(a), lb = glm::length(b);
    if (la < 1e-12f || lb < 1e-12f) return 0;
    // Rounding can push the ratio just past 1, where acos would return NaN.
    return std::acos(std::clamp(glm::dot(a, b) / (la * lb), -1.0f, 1.0f));
}

// The piece's triangles with their normals: each corner averages the normals of the faces around its
// position that lie within the crease angle of its own face, each weighted by its angle at that position,
// so that how a quad was split into triangles does not tilt the result.
std::vector<MeshVertex> shade(const Piece& piece) {
    // Corners left over after the last full triangle are ignored: 7 corners count as 6.
    const std::size_t count = piece.corners.size() - piece.corners.size() % 3;
    std::vector<glm::vec3> faceNormal(count / 3);
    for (std::size_t f = 0; f < faceNormal.size(); ++f) {
        const Corner* c = &piece.corners[3 * f];
        const glm::vec3 n = glm::cross(c[1].position - c[0].position, c[2].position - c[0].position);
        const float area = glm::length(n);
        faceNormal[f] = area < 1e-12f ? glm::vec3(0) : n / area; // a sliver with no direction is left out
    }
    std::unordered_map<PositionKey, std::vector<std::size_t>, PositionHash> around; // corners by position
    if (piece.crease > 0)
        for (std::size_t i = 0; i < count; ++i)
            around[keyOf(piece.corners[i].position)].push_back(i);
    // Comparing cosines saves an acos per pair: a crease of 30 degrees gives 0.866, so the faces
    // of a cube, whose dot product is 0, stay hard. The cap at 179 keeps faces that lie back to
    // back apart.
    const float limit = std::cos(glm::radians(std::min(piece.crease, 179.0f)));

    std::vector<MeshVertex> out;
    out.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        const std::size_t f = i / 3;
        const glm::vec3 own = faceNormal[f];
        if (own == glm::vec3(0)) {
            // Jumps to the triangle's last corner, and ++i then moves to the next triangle (6
            // becomes 8, then 9), so the output stays in whole triangles.
            i = 3 * f + 2;
            continue;
        }
        glm::vec3 sum = own;
        if (piece.crease > 0) {
            sum = glm::vec3(0);
            for (std::size_t other : around[keyOf(piece.corners[i].position)]) {
                const glm::vec3 n = faceNormal[other / 3];
                // At a cube's corner, a face split there into two triangles adds 45 + 45 degrees,
                // the same weight as a face that meets it with a single 90 degree corner.
                if (glm::dot(own, n) >= limit)
                    sum += n * cornerAngle(&piece.corners[other - other % 3], other % 3);
            }
            // Opposing normals can cancel out, and normalising a zero vector would give NaN.
            if (glm::length(sum) < 1e-12f) sum = own;
        }
        out.push_back({piece.corners[i].position, glm::normalize(sum), piece.corners[i].uv, 1.0f});
    }
    return out;
}

// The normal's y and z are left out. Vertices that differ only there share a hash, and the map's
// equality test decides between them.
struct VertexHash {
    std::size_t operator()(const MeshVertex& v) const {
        const PositionKey p = keyOf(v.position);
        return PositionHash{}(p) ^ compat::bitCast<std::uint32_t>(v.normal.x) * 2654435761u ^
               compat::bitCast<std::uint32_t>(v.uv.x) * 40503u ^ compat::bitCast<std::uint32_t>(v.uv.y);
    }
};

} // namespace

Model& Model::add(const Piece& piece) {
    if (piece.material.empty()) throw std::invalid_argument("a model piece needs a material name");
    pieces_.push_back(piece);
    return *this;
}

// The halves stay separate pieces, so normals are not averaged across the seam. Merging a piece
// with its mirror before adding it allows that, if the crease does.
Model& Model::addMirrored(const Piece& piece, int axis) {
    add(piece);
    return add(mirrored(piece, axis));
}

Mesh Model::build(const OcclusionSettings& occlusion) const {
    std::vector<std::string> materials;
    for (const Piece& p : pieces_)
        if (std::find(materials.begin(), materials.end(), p.material) == materials.end())
            materials.push_back(p.material);

    Mesh mesh;
    std::unordered_map<MeshVertex, std::uint32_t, VertexHash> index;
    for (const std::string& material : materials) {
        const auto first = static_cast<std::uint32_t>(mesh.indices.size());
        for (const Piece& p : pieces_) {
            if (p.material != material) continue;
            for (const MeshVertex& v : shade(p)) {
                // The current vertex count is the index a new vertex will get; for one already in
                // the map it is ignored and the stored index is used.
                const auto [found, added] =
                    index.try_emplace(v, static_cast<std::uint32_t>(mesh.vertices.size()));
                if (added) mesh.vertices.push_back(v);
                mesh.indices.push_back(found->second);
            }
        }
        const auto count = static_cast<std::uint32_t>(mesh.indices.size()) - first;
        // A material whose triangles were all dropped as slivers gets no part.
        if (count > 0) mesh.parts.push_back({material, first, count});
    }
    if (mesh.vertices.empty()) return mesh;
    mesh.fitBounds();
    bakeOcclusion(mesh, occlusion);
    return mesh;
}

} // namespace engine::assets::modelling
