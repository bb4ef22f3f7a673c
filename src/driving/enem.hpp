#pragma once

#include "engine/core/Schema.hpp"

namespace game {

// Moves its node straight toward a target at 1 m per second of game time, stopping on it.
class enem : public engine::Component {
    HC_COMPONENT(enem)
  public:
    engine::GameObject* Target = nullptr; // the node to move to

    void update() override;
};

} // namespace game
