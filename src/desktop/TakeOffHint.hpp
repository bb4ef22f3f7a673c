#pragma once

#include "engine/core/Schema.hpp"

namespace engine {
class FlightController;
class UiText;
} // namespace engine

namespace desktop {

// HUD help for the flight: until the plane first leaves the ground, the speed at which it lifts
// off, taken from the plane's own flight model.
class TakeOffHint : public engine::Component {
    HC_COMPONENT(TakeOffHint)
  public:
    engine::FlightController* plane = nullptr; // the aeroplane flown
    engine::GameObject* panel = nullptr;       // shown in play until the plane has taken off
    engine::UiText* readout = nullptr;         // "FULL THROTTLE, PULL AT 125 km/h TO TAKE OFF"
    float margin = 1.2f;   // take-off speed as a share of the stall speed: the raised nose lifts it with room
    float airborne = 3.0f; // metres above where it stood at which the plane has taken off

    void start() override;
    void update() override;

  private:
    float groundHeight_ = 0.0f; // metres, where the plane stood at the start
    bool flown_ = false;        // it has taken off: the hint is done for this level
};

// The speed at which the plane lifts off, km/h, rounded to 5.
int takeOffKmh(const engine::FlightController& plane, float margin);

} // namespace desktop
