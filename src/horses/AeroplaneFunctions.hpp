#pragma once

#include "horses/AeroplaneProbe.hpp"

namespace game {

// The aeroplane's probe along its nose (local forward); see AeroplaneProbe for the design it shares.
class AeroplaneFunctions : public AeroplaneProbe {
    HC_COMPONENT(AeroplaneFunctions)
  public:
    AeroplaneFunctions() : AeroplaneProbe(kNoseProbe) {}
};

} // namespace game
