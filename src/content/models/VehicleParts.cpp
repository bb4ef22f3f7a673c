/*
 * Builds vehicle pieces from side outlines and simple solids for a caller to add to its model. The
 * side outline comes back as a bare profile that the caller pushes across the width, while the
 * glass house is pushed across here and then bent.
 */
#include "content/models/VehicleParts.hpp"

#include "engine/assets/modelling/Shapes.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace content::models {

using namespace engine::assets::modelling;

Profile sideWithArches(float rearZ, float frontZ, float sill, std::initializer_list<Arch> arches,
                       std::initializer_list<RoundedPoint> upper, int steps) {
    std::vector<RoundedPoint> points{{{rearZ, sill}, 0.05f}};
    // Points join up in the order given, so arches must come rear to front or the outline crosses
    // itself.
    for (const Arch& a : arches) {
        // Where the arch meets the sill, then over the top from the rear side to the front side.
        const float side = std::asin(std::clamp((sill - a.y) / a.radius, -1.0f, 1.0f));
        // With sill 0.42, axle height 0.4 and radius 0.45, `side` is about 0.044: the arc runs
        // from 3.097 down to 0.044 and both ends land on the sill.
        const float start = std::numbers::pi_v<float> - side, end = side;
        constexpr int kArc = 8;
        for (int k = 0; k <= kArc; ++k) {
            const float t = start + (end - start) * static_cast<float>(k) / kArc;
            points.push_back({{a.z + a.radius * std::cos(t), a.y + a.radius * std::sin(t)}, 0});
        }
    }
    points.push_back({{frontZ, sill}, 0.05f});
    points.insert(points.end(), upper.begin(), upper.end());
    return rounded(points, steps);
}

Piece glasshouse(const Profile& side, float width, float belt, float roof, float tumblehome,
                 const std::string& material) {
    Piece p = extrudeAcross(side, width, 0.03f, material, 30);
    const float span = std::max(roof - belt, 1e-3f);
    return p.warp([=](glm::vec3 q) {
        // Below the belt the full width stays; at the roof a half width of 0.9 with tumblehome
        // 0.05 becomes 0.855.
        const float up = std::clamp((q.y - belt) / span, 0.0f, 1.0f);
        return glm::vec3(q.x * (1 - tumblehome * up), q.y, q.z);
    });
}

Piece lamp(glm::vec3 at, float radius, bool facingFront, const std::string& material) {
    Piece p = lathe({{radius, -0.03f}, {radius, 0.01f}, {0.7f * radius, 0.03f}, {0, 0.035f}}, material,
                    {.segments = 10, .crease = 40, .caps = true});
    p.rotate(facingFront ? 90.0f : -90.0f, {1, 0, 0});
    return p.translate(at);
}

Piece lampBox(glm::vec3 at, glm::vec3 size, const std::string& material) {
    return box(size, 0, material).translate(at);
}

} // namespace content::models
