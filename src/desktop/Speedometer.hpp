#pragma once

#include "engine/core/Schema.hpp"

namespace engine {
class UiText;
}

namespace desktop {

// HUD help: the speed of the vehicle the player drives, while play goes on.
class Speedometer : public engine::Component {
    HC_COMPONENT(Speedometer)
  public:
    engine::GameObject* gauge = nullptr; // shown while the player drives
    engine::UiText* readout = nullptr;   // the speed, "42 km/h"
    float factor = 3.6f;                 // readout units per metre per second (3.6: km/h)
    std::string unit = "km/h";           // written after the number

    void update() override;
};

} // namespace desktop
