#pragma once

#include "engine/core/Schema.hpp"

namespace game {

// Spins its node a fixed 10° per frame about its local z axis (a wheel seen side-on).
class tyrerotate : public engine::Component {
    HC_COMPONENT(tyrerotate)
  public:
    void update() override;
};

} // namespace game
