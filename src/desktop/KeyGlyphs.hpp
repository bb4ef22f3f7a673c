#pragma once

#include "engine/core/Scene.hpp"
#include "engine/core/Schema.hpp"

namespace desktop {

class ControlBridge;

// How a scene's components reach the run's control bridge: which device has the
// controls, and the key table.
class ControlsAccess : public engine::SceneSystem {
  public:
    explicit ControlsAccess(const ControlBridge& controls) : bridge(controls) {}
    const ControlBridge& bridge;
};

// While the keyboard or a gamepad has the controls, each on-screen control that a key
// works carries a small key cap with that key (or the gamepad's button), from the key
// table: the driving pads and buttons the scene's ButtonShortcuts name, the walking
// joystick, the plane's lever and stick, pause and the dialogs' main buttons; on a menu or
// dialog a ring marks the focused button instead (MenuFocus), which Enter presses. And
// while a level's mission dialog is up on a desktop, a line at the foot of the screen says
// which key skips it ("Enter: skip").
class KeyGlyphs : public engine::Component {
    HC_COMPONENT(KeyGlyphs)
  public:
    engine::GameObject* missionDialog = nullptr; // the level's mission dialog (none: no skip hint)

    void onGUI() override;

    // The key cap's rectangle for a caption at a point (GUI pixels, y down): about its size
    // in the GUI's font, centred on it.
    static engine::Rect capAt(engine::Vec2 guiPoint, std::size_t characters, float scale);
};

} // namespace desktop
