#pragma once

#include "driving/CrashSensor.hpp"

namespace game {

// The crash sensor that looks right; a hit fails the level a second later.
class rightRaycast : public CrashSensor {
    HC_COMPONENT(rightRaycast)
  public:
    rightRaycast() : CrashSensor(sensors::right) {}
};

} // namespace game
