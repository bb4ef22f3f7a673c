#pragma once

#include "engine/core/Schema.hpp"
#include "engine/physics/Raycast.hpp"

namespace game {

// On a vehicle: looks straight down for a parking bay (an object named "Parking")
// and, the first time it finds one, snaps the vehicle into it and stops it.
class Detection : public engine::Component {
    HC_COMPONENT(Detection)
  public:
    engine::GameObject* parking = nullptr;    // shown once the vehicle is parked
    engine::GameObject* parkingRef = nullptr; // the bay's reference node: gives the parked x, z and rotation
    bool status = false;                      // parked
    engine::RaycastHit hit;                   // the last downward cast

    void update() override;
};

} // namespace game
