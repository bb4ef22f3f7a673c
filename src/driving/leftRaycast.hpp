#pragma once

#include "driving/CrashSensor.hpp"

namespace game {

// The crash sensor that looks left; a hit fails the level a second later.
class leftRaycast : public CrashSensor {
    HC_COMPONENT(leftRaycast)
  public:
    leftRaycast() : CrashSensor(sensors::left) {}
};

} // namespace game
