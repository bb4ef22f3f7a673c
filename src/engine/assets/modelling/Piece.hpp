#pragma once

#include <functional>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <string>
#include <vector>

namespace engine::assets::modelling {

struct Corner {
    glm::vec3 position; // metres
    glm::vec2 uv;
};

// Triangles of one material on their way into a model. Normals are not kept here: the model works them
// out once every piece is in its final place, so moving, bending and mirroring never leave them stale.
struct Piece {
    std::string material;
    // Faces that meet at less than this angle (degrees) share their normals and look curved; faces that
    // meet at more keep a hard edge. 0 shades every face flat.
    float crease = 0;
    std::vector<Corner> corners; // three per triangle, counter-clockwise seen from outside

    std::size_t triangleCount() const { return corners.size() / 3; }

    // A transform that mirrors also swaps the winding, so the outside stays outside.
    Piece& transform(const glm::mat4& m);
    Piece& translate(glm::vec3 offset);
    Piece& rotate(float degrees, glm::vec3 axis);
    Piece& scale(glm::vec3 factors);
    // Moves every corner through `f`: tapers, bends, bulges.
    Piece& warp(const std::function<glm::vec3(glm::vec3)>& f);
    // Adds another piece's triangles (its material and crease are not looked at).
    Piece& merge(const Piece& other);
};

// A copy reflected in the plane through the origin across `axis` (0 x, 1 y, 2 z).
Piece mirrored(Piece piece, int axis);

} // namespace engine::assets::modelling
