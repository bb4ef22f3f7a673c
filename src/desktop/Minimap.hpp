#pragma once

#include "engine/core/Schema.hpp"

namespace engine {
class ImageWidget;
}

namespace desktop {

// HUD help: a small map around the player, north up: what the scene marks with MapFeature
// (roads, paths, runways, paddocks, fences, buildings) in their colours, the traffic (red
// dots) and pedestrians (white dots) on their routes, the current goal as a star (held on
// the map's rim while it is farther away) and the player as an arrow turned the way they
// face. Goal, player and traffic differ in shape, not only in colour. Drawn with the
// immediate-mode GUI over its panel widget.
class Minimap : public engine::Component {
    HC_COMPONENT(Minimap)
  public:
    engine::ImageWidget* frame =
        nullptr; // the map's panel: shown while play is under way and there is a player; the map fills it
    float range = 150.0f;              // metres shown from the map's left edge to its right
    std::string walkerTag = "walkers"; // route followers with this tag are pedestrians, the others traffic

    void start() override;
    void update() override;
    void onGUI() override;

  private:
    struct Shape {
        engine::Vec2 centre; // world x, z (m)
        engine::Vec2 half;   // half extents along its own x and z (m)
        float yaw;           // degrees clockwise from north
        engine::Vec4 colour; // RGBA 0..1
    };
    std::vector<Shape> shapes_; // the marked ground, in scene order: later ones lie on top
};

} // namespace desktop
