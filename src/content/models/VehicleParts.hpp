#pragma once

// Pieces shared by the road vehicles: bodies seen from the side with their wheel arches cut out, glass
// houses, lamps and bumpers. Every vehicle faces +z with its right side at +x; heights are from the ground.

#include "engine/assets/modelling/Piece.hpp"
#include "engine/assets/modelling/Profile.hpp"

#include <initializer_list>
#include <string>

namespace content::models {

using engine::assets::modelling::Piece;
using engine::assets::modelling::Profile;
using engine::assets::modelling::RoundedPoint;

struct Arch {
    float z;      // the axle's place along the vehicle, metres
    float y;      // the axle's height
    float radius; // the arch's radius: the tyre's and some room
};

// A side view run from the rear's foot to the front's foot along the sill at `sill`, with the arches cut
// into it, followed by `upper` (the nose, the roofline and the tail, front to back, ending above the
// rear's foot). Corners round off by their radii.
Profile sideWithArches(float rearZ, float frontZ, float sill, std::initializer_list<Arch> arches,
                       std::initializer_list<RoundedPoint> upper, int steps = 3);

// A glass house over the belt line: `side` pushed across `width` and drawn in towards the roof by
// `tumblehome` (the share of the width lost at the top).
Piece glasshouse(const Profile& side, float width, float belt, float roof, float tumblehome,
                 const std::string& material);

// A round lamp facing +z (front) or -z (rear), centred on `at`.
Piece lamp(glm::vec3 at, float radius, bool facingFront, const std::string& material);
// A box lamp set into a face, `size` across, centred on `at`.
Piece lampBox(glm::vec3 at, glm::vec3 size, const std::string& material);

} // namespace content::models
