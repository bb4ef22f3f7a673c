#pragma once

#include "engine/core/Schema.hpp"

namespace game {

// Spins its node a fixed 10° per frame about its local x axis.
class tyrerotate1 : public engine::Component {
    HC_COMPONENT(tyrerotate1)
  public:
    void update() override;
};

} // namespace game
