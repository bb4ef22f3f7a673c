#pragma once

#include "engine/core/Schema.hpp"

namespace game {

// Lifts its node 0.1 m per frame (local y); it never removes itself.
class DelItSelf : public engine::Component {
    HC_COMPONENT(DelItSelf)
  public:
    void update() override;
};

} // namespace game
