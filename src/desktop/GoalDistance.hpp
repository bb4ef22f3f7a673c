#pragma once

#include "engine/core/Schema.hpp"

namespace engine {
class UiText;
}

namespace desktop {

// HUD help: how far the current goal is, shown just under its guide arrow on the
// screen, with the goal's star so it does not rest on colour alone, and never over the
// player. It follows the arrow after everything has moved in the frame, once play is
// under way.
class GoalDistance : public engine::Component {
    HC_COMPONENT(GoalDistance)
  public:
    engine::GameObject* tag =
        nullptr; // the read-out; its image widget (anchored at the centre) is moved under the arrow
    engine::UiText* readout = nullptr; // the distance, "120 m"
    float below = 56.0f;               // design pixels from the arrow down to the read-out's centre

    void onGUI() override;
};

} // namespace desktop
