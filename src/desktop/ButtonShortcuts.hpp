#pragma once

#include "engine/core/Schema.hpp"

#include <optional>

namespace engine {
class Camera;
}

namespace desktop {

// Names the on-screen buttons and pads that the desktop's keys and a gamepad press, as a
// pointer would: P, Escape (on the desktop) and the gamepad's Start press the pause
// button; Enter and the gamepad's A press the first main button that can be pressed
// now (a dialog's resume, next or retry, the mission's start); the gamepad holds the
// driving pads. It only holds the scene's choice; ControlBridge does the pressing
// before each frame runs. Of several that name a pause or main button the last live
// one in scene order wins, since it is drawn on top; the pads of every live one can be
// held.
class ButtonShortcuts : public engine::Component {
    HC_COMPONENT(ButtonShortcuts)
  public:
    engine::GameObject* pauseButton = nullptr;    // the pause button (none: no pause shortcut here)
    std::vector<engine::GameObject*> mainButtons; // main buttons, the first live one is pressed
    engine::Camera* camera = nullptr;             // sees the buttons and pads that are objects with colliders
    std::vector<engine::GameObject*> gas;         // gas pads: each that can be pressed now is held
    std::vector<engine::GameObject*> brake;       // brake (and reverse) pads
    std::vector<engine::GameObject*> handbrake;   // handbrake pads
    std::vector<engine::GameObject*> steerLeft;   // steer-left pads
    std::vector<engine::GameObject*> steerRight;  // steer-right pads

    // Where a pointer presses `button` now (screen pixels, origin bottom left), or
    // nothing while it cannot be pressed: hidden, its image switched off, or off screen.
    std::optional<engine::Vec2> pressPoint(engine::GameObject* button) const;
    // The first of `mainButtons` that can be pressed now.
    std::optional<engine::Vec2> mainPressPoint() const;
    // Names a button of its screen: the shortcuts of the screen on top are pressed.
    bool namesButtons() const { return pauseButton || !mainButtons.empty(); }
};

// Where `object` is pressed through `camera`: the middle of its image widget when it
// has one (switched on), else the centre of its colliders (or its position) seen
// through the camera; nothing when it is hidden, behind the camera or off screen.
std::optional<engine::Vec2> pressPointOf(engine::GameObject* object, const engine::Camera* camera);

} // namespace desktop
