#pragma once

#include "engine/core/Schema.hpp"

namespace game {

// The walking delivery boy: reacts to what his character controller bumps into (the
// pizza counter, the get-in triggers beside the van, the walk-to goals), hands control
// to the van, and runs the closing sequences that end a leg or the level.
class CartoonBoyWorking : public engine::Component {
    HC_COMPONENT(CartoonBoyWorking)
public:
    static bool pizzawalk;      // the boy carries a pizza (class-wide)
    static bool secondcustomer; // two-customer level: the first customer has been served (class-wide)

    engine::GameObject* pizzabox = nullptr;           // a box standing by itself: taken at the counter, handed over in fetch levels
    engine::GameObject* pizzaboxfake = nullptr;       // the carried box
    engine::GameObject* pizzacounter = nullptr;       // the pizza counter ("Pizza Counter")
    engine::GameObject* drivecar = nullptr;           // first get-in trigger ("DriveCar")
    engine::GameObject* drivecar2 = nullptr;          // second get-in trigger ("DriveCar (1)")
    engine::GameObject* destination = nullptr;        // first drive-to goal of the van
    engine::GameObject* race = nullptr;               // the van's gas pad (an image widget)
    engine::GameObject* brake = nullptr;              // brake pad (an image widget)
    engine::GameObject* handbrake = nullptr;          // handbrake pad (an image widget)
    engine::GameObject* left = nullptr;               // steer-left pad (an image widget)
    engine::GameObject* right = nullptr;              // steer-right pad (an image widget)
    engine::GameObject* joystick = nullptr;           // the on-screen walking joystick
    engine::GameObject* boy = nullptr;                // the boy himself (his animation player holds "idle")
    engine::GameObject* maincamera = nullptr;         // main camera object: a camera and the GameDialogs
    engine::GameObject* carcamera = nullptr;          // the van's follow camera
    engine::GameObject* outofcarbtn = nullptr;        // the get-out button
    engine::GameObject* car = nullptr;                // the van; made dynamic when the boy gets in
    engine::GameObject* arrow_counter = nullptr;      // guide arrow to the pizza counter
    engine::GameObject* arrow_car = nullptr;          // guide arrow to the van
    engine::GameObject* arrow_destination = nullptr;  // guide arrow of the first leg
    engine::GameObject* arrow_destination2 = nullptr; // guide arrow of the second leg
    engine::GameObject* arrow_of_car = nullptr;       // arrow on the van for the first drive
    engine::GameObject* arrow_of_car2 = nullptr;      // arrow on the van for the second drive
    engine::GameObject* lifes = nullptr;              // the lives panel
    engine::GameObject* destination2 = nullptr;       // walk-to goal of the first leg
    engine::GameObject* pizzaboy = nullptr;           // the shop's pizza boy of the fetch levels (a CharterScript, disabled at first)
    engine::GameObject* destination3 = nullptr;       // drive-to goal of the second leg
    engine::GameObject* destination4 = nullptr;       // walk-to goal of the second leg
    engine::GameObject* customer = nullptr;           // the first customer's figure

    void awake() override;
    void onControllerColliderHit(const engine::ControllerColliderHit& hit) override;

    engine::Sequence LvlComplete();
    engine::Sequence SecondCustomer();
    engine::Sequence LvlComplete2();
    engine::Sequence LvlComplete3();
    engine::Sequence LvlComplete4();

private:
    void takePizza();
    void getIn(engine::GameObject* goal);
    // The closing of a delivery: the boy hands the pizza over and stands.
    void handOver();
    // The closing of a fetch level: nobody is controlled any more and the boy stands.
    void stopControls();
    engine::Sequence deliveryClosing(bool secondLeg);
    engine::Sequence pizzaBoyBrings(float walkSeconds);
    void success();
};

} // namespace game
