#pragma once

#include "engine/core/Schema.hpp"

namespace engine {
class TextLabel;
}

namespace desktop {

// A text of the scene that tells a phone player to tap reads, on the desktop, with the key
// that does it instead: `text`, in which each "{id}" (an action's id in the key table, as the
// settings file names it: "dig", "press-the-button") stands for that action's key, or for its
// gamepad button while the gamepad has the controls. It follows the key table, so a key the
// player binds anew shows at once. On a phone the scene's own text stays as it is.
class DesktopText : public engine::Component {
    HC_COMPONENT(DesktopText)
  public:
    engine::TextLabel* label = nullptr; // the text reworded
    std::string text;                   // the desktop's wording, "{id}" naming an action's key

    void start() override;
    void update() override;

  private:
    void reword(bool reportUnknown);
};

} // namespace desktop
