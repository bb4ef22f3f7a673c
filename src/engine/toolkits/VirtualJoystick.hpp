#pragma once

#include "engine/components/UiLayout.hpp"
#include "engine/core/Assets.hpp"
#include "engine/core/Schema.hpp"
#include "engine/physics/CharacterController.hpp"
#include "engine/toolkits/StickGrip.hpp"

#include <optional>

namespace engine {

// An on-screen stick. While it is held away from the centre it raises move events
// (see JoystickEvents.hpp) every frame, and one move-end when it comes back; if it
// has a character it walks and turns it directly: forward and back along the
// character's own forward with the stick's y, turning about world up with its x.
//
// What holds it, the first that applies:
//   1. a hold set by hold() (the scenario runner's `joystick NAME X Y`, the desktop's
//      keys and gamepad);
//   2. the primary pointer or a touch that went down inside its base, for as long
//      as it stays down: the stick sits at the pointer's offset from the centre,
//      clamped to the base's radius (y up is forward).
// It works only while its object is active and it is enabled: a hidden joystick
// lets go of its pointer and raises nothing, not even a move-end.
class VirtualJoystick : public Component {
    HC_COMPONENT(VirtualJoystick)
  public:
    std::string joystickName = "Joystick";     // carried by its events; subscribers filter by it
    std::string anchor = "bottom-left";        // see UiPlacement
    Vec4 rect{120.0f, 120.0f, 160.0f, 160.0f}; // base: centre offset x, y and size w, h in design pixels
    CharacterController* character = nullptr;  // walked and turned while held; none: events only
    float moveSpeed = 3.0f;                    // m/s along the character's forward at full stick
    float turnSpeed = 120.0f;                  // degrees/s about world up at full sideways stick
    Texture baseImage{"joystickBase"};         // drawn over the base rectangle
    Texture knobImage{"joystickKnob"};         // drawn at the stick, half the base's size

    // Holds the stick at `axes` (each clamped to -1..1) until releaseHold(), over the pointer.
    void hold(Vec2 axes);
    void releaseHold();

    // The stick in this frame: (0, 0) while not held.
    Vec2 axes() const { return axes_; }
    bool held() const { return held_; }
    // The base on the screen: pixels, origin bottom left.
    Rect screenRect() const;

    void update() override;
    void onGUI() override;
    void onDisable() override;

  private:
    std::optional<Vec2> readStick();
    void drive(Vec2 stick);

    std::optional<Vec2> hold_;
    StickGrip grip_;
    bool held_ = false;
    Vec2 axes_{0.0f};
};

} // namespace engine
