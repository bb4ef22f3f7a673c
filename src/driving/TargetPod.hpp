#pragma once

#include "engine/core/Schema.hpp"

namespace game {

// A guide arrow: keeps its forward axis pointed at its goal.
class TargetPod : public engine::Component {
    HC_COMPONENT(TargetPod)
  public:
    engine::GameObject* arrowTarget = nullptr; // the object to point at

    void update() override;
};

} // namespace game
