#pragma once

#include "engine/core/Schema.hpp"

namespace game {

// On the main-camera object of the excavator level: once the dumper truck is full,
// hands the touch car controls from the excavators over to the dumper.
class VehicleController : public engine::Component {
    HC_COMPONENT(VehicleController)
  public:
    engine::GameObject* excavator1 = nullptr; // first excavator; receives the brake message
    engine::GameObject* dumper = nullptr;     // dumper truck: rigid body, CarController and Rotation
    std::vector<engine::GameObject*> exc;     // selectable excavators, in the order of the "choice" index

    // One-way: every excavator but the chosen one loses its controls; the dumper gets them.
    void ChangeCar();
    // The argument is not used; sends "ApplyBreaks" to excavator1, then to dumper.
    void ApplyBreaks(bool unused);
};

} // namespace game
