#pragma once

#include "engine/core/Schema.hpp"

namespace game {

// Flies its node forward at 0.8 m per second of game time and removes it after
// 2 seconds of real time (so it still ends while the game clock is stopped).
class Bullet : public engine::Component {
    HC_COMPONENT(Bullet)
  public:
    float startTime = 0.0f; // real time since start-up when it was created, seconds

    void awake() override;
    void update() override;
};

} // namespace game
