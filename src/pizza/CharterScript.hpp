#pragma once

#include "engine/core/Schema.hpp"

#include <vector>

namespace game {

// Moves its object along a closed route of markers at a constant speed, facing the
// marker ahead, by setting its position every frame (no physics forces). Traffic,
// pedestrians and the shop's pizza boy use it; other components stop and restart it
// by disabling and enabling it, which keeps its place on the route.
class CharterScript : public engine::Component {
    HC_COMPONENT(CharterScript)
public:
    float speed = 0.0f;                         // travel speed, world units per second
    std::vector<engine::GameObject*> Targets;   // the route's markers in order, filled from pathsGiven at start
    engine::GameObject* pathsGiven = nullptr;   // the route: its children, in order, are the markers
    bool isComplete = false;                    // the last marker is reached; the next lap starts next frame
    int counter = 0;                            // index into Targets of the marker being approached
    bool isCollideWithPoliceCar = false;        // hold: while set the follower does not move

    void start() override;
    void update() override;
};

} // namespace game
