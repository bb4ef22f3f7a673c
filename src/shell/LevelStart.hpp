#pragma once

#include "engine/core/Schema.hpp"
#include "engine/physics/Raycast.hpp"

namespace engine {
class Camera;
}

namespace game {

// The opening of a pizza level: the mission dialog stays up during the briefing,
// and a tap on the start button sets up walking or driving, closes the dialog and
// switches on the level timer.
class LevelStart : public engine::Component {
    HC_COMPONENT(LevelStart)
public:
    engine::GameObject* MD = nullptr;          // the mission dialog, shown during the briefing
    engine::GameObject* LSB = nullptr;         // the start button (has a collider)
    engine::GameObject* joystick = nullptr;    // the walking joystick
    engine::GameObject* carcontrols = nullptr; // parent of the driving controls; its first child is shown
    engine::GameObject* maincam = nullptr;     // carries the main camera
    engine::GameObject* carcam = nullptr;      // the car camera
    engine::GameObject* lifes = nullptr;       // display that comes with driving
    engine::GameObject* btn = nullptr;         // button that comes with driving
    engine::Camera* cam = nullptr;             // camera through which the start button is hit-tested
    engine::RaycastHit hit;                    // the last hit test
    engine::Ray ray;
    // Control mode: 0 not chosen, 1 on foot, 2 driving, 3 no control. Kept across scene loads.
    static int count;

    void awake() override;
    void update() override;

    engine::Sequence lvl1(); // walking start
    engine::Sequence lvl2(); // driving start

private:
    void startTimer();
};

} // namespace game
