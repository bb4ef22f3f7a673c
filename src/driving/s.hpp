#pragma once

#include "engine/core/Schema.hpp"

namespace game {

// Asks the audio source on its object to play, every frame (each request starts the clip again).
class s : public engine::Component {
    HC_COMPONENT(s)
  public:
    void update() override;
};

} // namespace game
