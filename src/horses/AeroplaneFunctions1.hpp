#pragma once

#include "horses/AeroplaneProbe.hpp"

namespace game {

// The aeroplane's probe along its roof (local up); see AeroplaneProbe for the design it shares.
class AeroplaneFunctions1 : public AeroplaneProbe {
    HC_COMPONENT(AeroplaneFunctions1)
  public:
    AeroplaneFunctions1() : AeroplaneProbe(kRoofProbe) {}
};

} // namespace game
