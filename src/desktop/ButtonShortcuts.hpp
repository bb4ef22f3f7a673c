#pragma once

#include "engine/core/Schema.hpp"

#include <optional>

namespace engine {
class Camera;
}

namespace desktop {

// Names the on-screen buttons and pads that the keys and a gamepad press, as a pointer
// would (what presses what is the key table, KeyBindings): the pause button; the main
// buttons, of which the first that can be pressed now is pressed (a dialog's resume,
// next or retry, the mission's start); the back buttons, likewise; the vehicles' pads,
// held or tapped; and the items of a menu or dialog that the keys' focus moves between
// (MenuFocus). It only holds the scene's choice; ControlBridge does the pressing before
// each frame runs. Of several that name a pause, main, back or focus button the last
// live one in scene order wins, since it is drawn on top; the pads of every live one
// can be pressed.
class ButtonShortcuts : public engine::Component {
    HC_COMPONENT(ButtonShortcuts)
  public:
    engine::GameObject* pauseButton = nullptr;    // the pause button (none: no pause shortcut here)
    std::vector<engine::GameObject*> mainButtons; // main buttons, the first live one is pressed
    std::vector<engine::GameObject*> backButtons; // back buttons, the first live one is pressed
    engine::Camera* camera = nullptr;             // sees the buttons and pads that are objects with colliders
    std::vector<engine::GameObject*> gas;         // gas pads: each that can be pressed now is held
    std::vector<engine::GameObject*> brake;       // brake (and reverse) pads
    std::vector<engine::GameObject*> handbrake;   // handbrake pads
    std::vector<engine::GameObject*> steerLeft;   // steer-left pads
    std::vector<engine::GameObject*> steerRight;  // steer-right pads
    std::vector<engine::GameObject*> gear;        // gear pads: each that can be pressed now is tapped
    std::vector<engine::GameObject*> horn;        // horn buttons
    std::vector<engine::GameObject*> cameraSwitch; // interior-camera buttons
    std::vector<engine::GameObject*> getOut;       // get-out buttons
    std::vector<engine::GameObject*> dig;          // the excavator's DIG lever
    std::vector<engine::GameObject*> focus; // buttons and items the keys' focus moves between, in Tab order

    // Where a pointer presses `button` now (screen pixels, origin bottom left), or
    // nothing while it cannot be pressed: hidden, its image switched off, or off screen.
    std::optional<engine::Vec2> pressPoint(engine::GameObject* button) const;
    // The first of `buttons` that can be pressed now, and where.
    engine::GameObject* firstPressable(const std::vector<engine::GameObject*>& buttons) const;
    std::optional<engine::Vec2> firstPressPoint(const std::vector<engine::GameObject*>& buttons) const;
    // Names a button of its screen: the shortcuts of the screen on top are pressed.
    bool namesButtons() const {
        return pauseButton || !mainButtons.empty() || !backButtons.empty() || !focus.empty();
    }
};

// Where `object` is pressed through `camera`: the middle of its image widget when it
// has one (switched on), else the centre of its colliders (or its position) seen
// through the camera; nothing when it is hidden, a button switched off, behind the
// camera or off screen.
std::optional<engine::Vec2> pressPointOf(engine::GameObject* object, const engine::Camera* camera);
// What of the screen `object` covers (pixels, origin bottom left): its image widget, or
// its colliders' bounds seen through the camera; nothing when it cannot be pressed.
std::optional<engine::Rect> pressRectOf(engine::GameObject* object, const engine::Camera* camera);

} // namespace desktop
