#pragma once

#include "driving/CrashSensor.hpp"

namespace game {

// The crash sensor that looks down; a hit fails the level a second later.
class bottomRaycast : public CrashSensor {
    HC_COMPONENT(bottomRaycast)
  public:
    bottomRaycast() : CrashSensor(sensors::bottom) {}
};

} // namespace game
