/*
 * Darkens vertices that have surfaces or the ground close by. The mesh's triangles are first
 * marked in a coarse grid of cells, then each vertex sends a fixed fan of rays around its normal
 * and marches them through that grid. The nearer a ray is stopped, the more shade it adds. The
 * grid must be complete before the first ray leaves, since any triangle may shade any vertex.
 */
#include "engine/assets/modelling/Occlusion.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <glm/geometric.hpp>
#include <numbers>
#include <vector>

namespace engine::assets::modelling {

namespace {

constexpr int kRays = 12;
constexpr int kMaxCells = 48; // along the longest side

// Cosine-weighted directions around +z, spread on a golden-angle spiral: the same set for every vertex,
// so a mesh bakes the same every time.
const std::array<glm::vec3, kRays>& hemisphere() {
    static const std::array<glm::vec3, kRays> dirs = [] {
        std::array<glm::vec3, kRays> out{};
        const float golden = std::numbers::pi_v<float> * (3.0f - std::sqrt(5.0f));
        for (int k = 0; k < kRays; ++k) {
            // Spreads the points evenly over a disc, and lifting them onto the hemisphere then
            // gives the cosine weighting, so a plain average of the rays is enough. The first has
            // r = 0.204 and z = 0.979, the last the reverse, so none runs flat along the surface.
            const float r = std::sqrt((static_cast<float>(k) + 0.5f) / kRays);
            const float a = golden * static_cast<float>(k);
            out[static_cast<std::size_t>(k)] = {r * std::cos(a), r * std::sin(a), std::sqrt(1 - r * r)};
        }
        return out;
    }();
    return dirs;
}

class Grid {
  public:
    Grid(glm::vec3 lo, glm::vec3 hi, float cell) : lo_(lo), cell_(cell), inverse_(1.0f / cell) {
        // At least one cell along each axis, so a flat extent still gives a usable grid.
        size_ = glm::max(glm::ivec3(glm::ceil((hi - lo) * inverse_)), glm::ivec3(1));
        filled_.assign(static_cast<std::size_t>(size_.x) * static_cast<std::size_t>(size_.y) *
                           static_cast<std::size_t>(size_.z),
                       0);
    }
    float cell() const { return cell_; }

    void mark(glm::vec3 p) {
        const std::ptrdiff_t i = index(p);
        if (i >= 0) filled_[static_cast<std::size_t>(i)] = 1;
    }
    // Outside the grid counts as empty, so a ray may leave it and march on.
    bool filled(glm::vec3 p) const {
        const std::ptrdiff_t i = index(p);
        return i >= 0 && filled_[static_cast<std::size_t>(i)];
    }
    // Marks every cell a triangle passes through, by points spaced at most 0.7 of a cell apart.
    void markTriangle(glm::vec3 a, glm::vec3 b, glm::vec3 c) {
        const float longest = std::max({glm::length(b - a), glm::length(c - b), glm::length(a - c)});
        // At least 1, because a triangle collapsed to a point would otherwise divide by zero
        // below.
        const int steps = std::max(1, static_cast<int>(std::ceil(longest * inverse_ / 1.0f)));
        const glm::vec3 ab = (b - a) / static_cast<float>(steps), ac = (c - a) / static_cast<float>(steps);
        for (int i = 0; i <= steps; ++i)
            for (int j = 0; i + j <= steps; ++j)
                mark(a + static_cast<float>(i) * ab + static_cast<float>(j) * ac);
    }

  private:
    // -1 outside the grid.
    std::ptrdiff_t index(glm::vec3 p) const {
        const glm::vec3 q = (p - lo_) * inverse_;
        // Tested before the cast, which rounds towards zero and would put -0.5 into cell 0.
        if (q.x < 0 || q.y < 0 || q.z < 0) return -1;
        const int x = static_cast<int>(q.x), y = static_cast<int>(q.y), z = static_cast<int>(q.z);
        if (x >= size_.x || y >= size_.y || z >= size_.z) return -1;
        // x runs fastest, then y, then z: in a 4 x 3 x 2 grid, cell (1, 2, 1) is (1 * 3 + 2) * 4 +
        // 1 = 21.
        return (static_cast<std::ptrdiff_t>(z) * size_.y + y) * size_.x + x;
    }

    glm::vec3 lo_;
    float cell_;
    float inverse_;
    glm::ivec3 size_;
    std::vector<unsigned char> filled_;
};

} // namespace

void bakeOcclusion(Mesh& mesh, const OcclusionSettings& settings) {
    if (mesh.vertices.empty()) return;
    glm::vec3 lo = mesh.vertices[0].position, hi = lo;
    for (const MeshVertex& v : mesh.vertices) {
        lo = glm::min(lo, v.position);
        hi = glm::max(hi, v.position);
    }
    const float extent = std::max({hi.x - lo.x, hi.y - lo.y, hi.z - lo.z, 1e-3f});
    const float radius = std::max(settings.radius, 1e-3f);
    // A radius of 0.4 gives cells of 0.1 up to an extent of 4.8; at 9.6 the cap takes over and
    // they grow to 0.2, which bounds the memory used.
    const float cell = std::max(radius / 4, extent / kMaxCells);
    Grid grid(lo - glm::vec3(cell), hi + glm::vec3(cell), cell);
    for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3)
        grid.markTriangle(mesh.vertices[mesh.indices[i]].position,
                          mesh.vertices[mesh.indices[i + 1]].position,
                          mesh.vertices[mesh.indices[i + 2]].position);

    // Rays leave from a little off the surface, past the cells the surface itself fills.
    const float start = 1.5f * cell, step = 0.6f * cell;
    for (MeshVertex& v : mesh.vertices) {
        const glm::vec3 n = v.normal;
        // Picks an axis well away from the normal; a parallel one would make the cross product
        // zero and the basis NaN.
        const glm::vec3 side = std::abs(n.x) < 0.9f ? glm::vec3(1, 0, 0) : glm::vec3(0, 1, 0);
        const glm::vec3 t = glm::normalize(glm::cross(side, n)), b = glm::cross(n, t);
        const glm::vec3 origin = v.position + n * start;
        float shade = 0;
        for (const glm::vec3& h : hemisphere()) {
            const glm::vec3 d = h.x * t + h.y * b + h.z * n;
            float hit = radius;
            // Only a descending ray can meet the ground. From 0.1 above it with d.y = -0.5, the
            // ray stops after 0.2.
            if (settings.ground && d.y < 0)
                hit = std::max(0.0f, std::min(hit, (*settings.ground - origin.y) / d.y));
            // A start below the ground blocks every ray, the rising ones included.
            if (settings.ground && origin.y < *settings.ground) hit = 0;
            for (float s = 0; s < hit; s += step)
                if (grid.filled(origin + d * s)) {
                    hit = s;
                    break;
                }
            // A free ray adds 0, one blocked at its start adds 1, and one stopped halfway adds
            // 0.5.
            shade += 1 - hit / radius;
        }
        // With a strength of 0.85, twelve fully blocked rays leave 0.15, and six stopped halfway
        // leave 1 - 0.85 * 3 / 12 = 0.7875.
        v.occlusion = 1 - settings.strength * shade / kRays;
    }
}

} // namespace engine::assets::modelling
