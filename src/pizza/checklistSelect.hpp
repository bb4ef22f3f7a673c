#pragma once

#include "engine/core/Schema.hpp"
#include "engine/physics/Raycast.hpp"

namespace engine {
class Camera;
class TextLabel;
} // namespace engine

namespace game {

// The pizza shop's order counter: taps on the pizzas on display count small, medium
// and large orders; a tap on the cash counter shows the sedan and hands it to physics.
// The scene starts rankok (the ordered car becomes drivable) and wrongselect. The
// first counter of a run of the app sets the player's cash to 500.
class checklistSelect : public engine::Component {
    HC_COMPONENT(checklistSelect)
public:
    static bool cashcheck;      // the cash has been set up in this run of the app (class-wide)
    static int countsmallpiza;  // small pizzas ordered, taps on "pizza1" (class-wide)
    static int countMediumpiza; // medium pizzas ordered, taps on "pizza2" (class-wide)
    static int countlargepiza;  // large pizzas ordered, taps on "pizza3" (class-wide)

    engine::Camera* cam = nullptr;              // camera through which taps are cast
    engine::RaycastHit hit;                     // what the last tap ray hit
    engine::GameObject* car = nullptr;          // the drivable car: rigid body, CarController, Rotation
    engine::GameObject* gamecontroll = nullptr; // the driving controls, shown by rankok
    engine::GameObject* txtwrongitem = nullptr; // the wrong-item notice, hidden by wrongselect
    engine::GameObject* carsedan = nullptr;     // the sedan shown at the cash counter (a rigid body)
    engine::GameObject* cameracar = nullptr;    // the camera that shows the sedan
    engine::GameObject* canvas = nullptr;       // screen overlay shown with the sedan
    engine::Ray ray;                            // the ray through the current pointer position
    engine::TextLabel* cbalance = nullptr;      // shows the cash after the first set-up

    void awake() override;
    void update() override;

    engine::Sequence iskin();
    engine::Sequence rankok();
    engine::Sequence wrongselect();
};

} // namespace game
