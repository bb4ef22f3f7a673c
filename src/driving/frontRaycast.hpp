#pragma once

#include "driving/CrashSensor.hpp"

namespace game {

// The crash sensor that looks forward, 20 m ahead; it freezes the vehicle but leaves
// failing the level to the others. Logs "ho gay....." when created and on each hit.
class frontRaycast : public CrashSensor {
    HC_COMPONENT(frontRaycast)
  public:
    frontRaycast() : CrashSensor(sensors::front) {}
    void awake() override;
};

} // namespace game
