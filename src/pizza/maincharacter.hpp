#pragma once

#include "engine/core/Schema.hpp"

namespace game {

// A walking character who boards a car at the zone "Cubecollidecar" (the car's
// dashboard and pads come on) and whose arrival at the parking spot
// "Parkingpizadelivery2" shows the pizza lady and ends the level 10.2 s later.
class maincharacter : public engine::Component {
    HC_COMPONENT(maincharacter)
public:
    engine::GameObject* arrowmen = nullptr;         // guide arrow to the parking spot
    engine::GameObject* pizzalady = nullptr;        // the pizza lady, shown on arrival
    engine::GameObject* menupizaaheading = nullptr; // the pizza-menu heading, hidden by lvlcomplete
    engine::GameObject* canvas = nullptr;           // screen overlay of the drive
    engine::GameObject* carcamera = nullptr;        // the car's camera
    engine::GameObject* joystick = nullptr;         // the on-screen walking joystick
    engine::GameObject* arrowcar = nullptr;         // guide arrow of the drive
    engine::GameObject* character = nullptr;        // the walking character's visible model
    engine::GameObject* charactersit = nullptr;     // the character seated in the car
    engine::GameObject* gas = nullptr;              // the car's gas pad (an image widget)
    engine::GameObject* brake = nullptr;            // brake pad (an image widget)
    engine::GameObject* handbrake = nullptr;        // handbrake pad (an image widget)
    engine::GameObject* kkmh = nullptr;             // the speed read-out
    engine::GameObject* rpm = nullptr;              // the engine-speed read-out
    engine::GameObject* right = nullptr;            // steer-right pad (an image widget)
    engine::GameObject* left = nullptr;             // steer-left pad (an image widget)
    engine::GameObject* carcontrol = nullptr;       // the car's control object

    void onTriggerEnter(engine::Collider& other) override;

    engine::Sequence lvlcomplete2();
    engine::Sequence lvlcomplete();

private:
    void board(engine::GameObject& zone);
    void arrive();
    void success();
};

} // namespace game
