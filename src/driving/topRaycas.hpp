#pragma once

#include "driving/CrashSensor.hpp"

namespace game {

// The crash sensor that looks up; a hit fails the level a second later.
class topRaycas : public CrashSensor {
    HC_COMPONENT(topRaycas)
  public:
    topRaycas() : CrashSensor(sensors::top) {}
};

} // namespace game
