#pragma once

#include "engine/core/Schema.hpp"

namespace engine::gui {
class ImmediateGui;
}

namespace game {

class CarController;

// The on-screen steering wheel, drawn in the lower left with the immediate-mode GUI.
// Dragging a finger (or the mouse) around its centre turns it up to 270° either way;
// let go, it springs back. Every change writes the car controller's `steer`
// (wheel degrees / its `divider`). On the desktop the "Horizontal" axis turns it too.
class Rotation : public engine::Component {
    HC_COMPONENT(Rotation)
  public:
    bool isMouseUp = false;             // let go: returning to centre
    engine::Rect steeringRect;          // where the wheel is drawn, GUI pixels (origin top left, y down)
    engine::Rect steeringRect2;         // touch zone for grabs and drags, GUI pixels
    static bool stopsteer;              // the wheel is drawn only while set (class-wide)
    engine::Texture texture_steering;   // the wheel image
    float stx = 0.0f;                   // left of the wheel image, pixels
    float sty = 0.0f;                   // top of the wheel image, pixels
    CarController* carScript = nullptr; // the car controller on this object: receives steer, gives divider
    engine::Vec2 p1{0.0f};              // last point handed to the wheel, screen pixels (origin bottom left)
    float angle2 = 0.0f;                // angle of the newest sample, degrees
    float angle1 = 0.0f;                // angle of the sample before it, degrees
    float total = 0.0f;                 // the wheel's turn, degrees; positive is clockwise on screen
    bool isPaused = false;              // input handling is suspended
    int Platform = 0;                   // the engine's platform code, read at creation
    int steeringTouchPoint = 0;         // index of the touch that last grabbed the wheel

    void awake() override;
    void update() override;
    void onGUI() override;
    // The drawing steps, on a given GUI recorder.
    void draw(engine::gui::ImmediateGui& gui);

    void Pause(bool val);
    void OnDown(float x, float y);
    void OnDrag(float x, float y);
    void OnUp();
    bool isInBounds(float x, float y) const;
    static float GetAngleOfLineBetweenTwoPoints(engine::Vec2 a, engine::Vec2 b);

  private:
    engine::Vec2 centre() const; // wheel centre, screen pixels (y up)
    void writeSteer();
    void mouseInput();
    void touchInput();
    void desktopInput();
    void returnToCentre();

    bool keySteered_ = false; // the desktop's keys or gamepad turned the wheel in the last frame
    bool mouseGrab_ = false;  // the desktop's mouse went down on the wheel and is still down
};

} // namespace game
