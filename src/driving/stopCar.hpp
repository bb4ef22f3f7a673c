#pragma once

#include "engine/core/Schema.hpp"

namespace game {

// On a vehicle with a rigid body: driving into a trigger named "parkingcube" hides
// that marker and holds the vehicle still for 3 seconds of game time.
class stopCar : public engine::Component {
    HC_COMPONENT(stopCar)
  public:
    void onTriggerEnter(engine::Collider& other) override;
    engine::Sequence delay();
};

} // namespace game
