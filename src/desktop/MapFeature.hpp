#pragma once

#include "engine/core/Schema.hpp"

#include <optional>

namespace desktop {

// Says what an object is on the HUD's minimap: its flat pieces (the boxes and planes it and the
// objects under it draw, and the streets a scenery generator lays there) are drawn on the map in
// the colour of their kind, turned as they lie.
class MapFeature : public engine::Component {
    HC_COMPONENT(MapFeature)
  public:
    std::string kind = "road"; // road, path, runway, paddock, fence or building
    float minWidth = 0.0f;     // metres: pieces narrower than this (lines on a road) are left off

    // A piece as the map draws it, on the ground seen from above.
    struct Piece {
        engine::Vec2 centre; // world x, z (m)
        engine::Vec2 half;   // half its extent along its own x and z (m)
        float yaw = 0.0f;    // degrees, clockwise from north (+z) seen from above
    };
    // The pieces where they stand now.
    std::vector<Piece> pieces() const;
    // The kind's colour on the map (RGBA 0..1); none for a kind the map does not know.
    std::optional<engine::Vec4> colour() const;
};

} // namespace desktop
