#pragma once

// The solids models are built from. Each comes centred on the origin unless it says otherwise, with
// texture coordinates that run 0..1 across each face or strip it makes.

#include "engine/assets/modelling/Piece.hpp"
#include "engine/assets/modelling/Profile.hpp"

#include <string>
#include <vector>

namespace engine::assets::modelling {

// `outline` (in the x-y plane) pushed `depth` along z, from -depth/2 to +depth/2, its rim chamfered by
// `bevel` on both faces. The two flat faces map 0..1 over the outline's bounds so that a picture on them
// reads the right way round from outside; the sides run u along the outline and v from back to front.
Piece extrude(const Profile& outline, float depth, float bevel, std::string material, float crease = 35);
// The same with the outline drawn as a side view (x of the outline along the model's z, forward) and
// pushed across the model's width along x: the usual way to make a vehicle's body or a bench's end.
Piece extrudeAcross(const Profile& side, float width, float bevel, std::string material, float crease = 35);
// A box of `size`, every edge chamfered by `bevel`.
Piece box(glm::vec3 size, float bevel, std::string material);
// A bar of rectangular `section` (across, deep) from one point to another: struts, pillars, rails.
Piece beam(glm::vec3 from, glm::vec3 to, glm::vec2 section, float bevel, std::string material);

// One cross-section of a loft: an ellipse in a plane of constant y.
struct Ring {
    float y;                // height, metres
    float radiusX;          // half width along x
    float radiusZ;          // half depth along z
    glm::vec2 centre{0, 0}; // x and z of the ellipse's centre
};

struct LoftOptions {
    int segments = 12; // points around each ring
    float crease = 50; // as Piece::crease; round sections want it above 360 / segments
    bool caps = true;  // close the first and last ring with flat faces (a ring of radius 0 needs none)
};

// A surface through the rings: limbs, necks, barrels, lamp posts. The outside lies to the right of the
// way the rings run in a (radius, height) view: for a plain solid list them bottom to top; a closed
// section such as a tyre goes round clockwise. u runs around the rings, v from the first ring to the last.
Piece loft(const std::vector<Ring>& rings, std::string material, const LoftOptions& options = {});
// A loft of circles through a (radius, height) profile, running as for `loft`: wheels, pots, heads.
Piece lathe(const std::vector<glm::vec2>& profile, std::string material, const LoftOptions& options = {});

} // namespace engine::assets::modelling
