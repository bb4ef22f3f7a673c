#pragma once

#include "engine/core/Schema.hpp"

namespace engine {
class TextLabel;
}

namespace desktop {

// A text label that the rules type into, shown on the screen instead: the UiText on this object
// follows the label's text every frame, so a dialog made of widgets, drawn over the on-screen
// sticks, carries it. The label itself is left where no camera shows it.
class LabelOnScreen : public engine::Component {
    HC_COMPONENT(LabelOnScreen)
  public:
    engine::TextLabel* label = nullptr; // the label followed

    void update() override;
};

} // namespace desktop
