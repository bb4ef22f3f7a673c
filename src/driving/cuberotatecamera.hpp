#pragma once

#include "engine/core/Schema.hpp"

namespace game {

// A turntable: turns its node a fixed 0.8° per frame about its local y axis.
class cuberotatecamera : public engine::Component {
    HC_COMPONENT(cuberotatecamera)
  public:
    void update() override;
};

} // namespace game
