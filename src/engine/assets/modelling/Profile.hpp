#pragma once

// Outlines in a plane, the starting point of extrusions: a car's side, a bumper's section, a sign.

#include <array>
#include <cstdint>
#include <glm/vec2.hpp>
#include <vector>

namespace engine::assets::modelling {

using Profile = std::vector<glm::vec2>; // a closed outline, counter-clockwise, no repeated end point

struct RoundedPoint {
    glm::vec2 point;
    float radius = 0; // the corner is rounded off with an arc of this radius (metres); 0 keeps it sharp
};

// The outline through `points` with each corner rounded by its radius in `steps` segments. A radius too
// big for its corner is cut down to what the shorter neighbouring edge allows.
Profile rounded(const std::vector<RoundedPoint>& points, int steps);
// A rectangle centred on the origin with its corners cut off by `chamfer`.
Profile rectangle(glm::vec2 size, float chamfer = 0);
Profile circle(float radius, int segments);

// The outline moved `distance` inwards along every edge (outwards when negative), corner for corner.
Profile inset(const Profile& outline, float distance);
float signedArea(const Profile& outline); // positive for a counter-clockwise outline
// Triangles covering the outline (ear clipping: concave outlines are fine, holes are not), as index
// triples, counter-clockwise like the outline.
std::vector<std::array<std::uint32_t, 3>> triangulate(const Profile& outline);

} // namespace engine::assets::modelling
