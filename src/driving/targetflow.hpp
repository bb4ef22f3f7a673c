#pragma once

#include "engine/core/Schema.hpp"

namespace game {

// Keeps its node above (or below) a target: it follows the target's x and z and keeps its own height.
class targetflow : public engine::Component {
    HC_COMPONENT(targetflow)
  public:
    engine::GameObject* target = nullptr; // the node to follow

    void update() override;
};

} // namespace game
