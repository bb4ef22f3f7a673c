#pragma once

#include "engine/core/Schema.hpp"

namespace game {

// A turntable: turns its object about its own vertical axis at a steady 18° per second
// of game time, whatever the frame rate.
class rotationexcavator : public engine::Component {
    HC_COMPONENT(rotationexcavator)
  public:
    static constexpr float kDegreesPerSecond = 18.0f;

    void update() override;
};

} // namespace game
