#pragma once

namespace game {

// What the driver asks of a car in one frame, however it was read (the car
// controller's pads): the car controller's own fields of the same names.
struct DriverInput {
    bool apply_gas = false;    // gas latched on
    bool apply_brakes = false; // brake latched on (the gas wins when both are)
    bool isForwardGear = true; // forward gear; false is reverse
    float steer = 0.0f;        // front wheels' steer angle, degrees
};

} // namespace game
