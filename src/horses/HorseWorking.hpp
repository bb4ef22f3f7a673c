#pragma once

#include "engine/core/Schema.hpp"

namespace game {

// Sits on each walkable horse (the object with its character controller; both horses
// carry one, with the same references). When the horse bumps into a goal it parks the
// horse as a still model and hands the joystick to the other horse, or, for the last
// horse, ends the level a second later or hands over to the truck. The goal is told by
// the name of the touched object, whichever horse touched it.
class HorseWorking : public engine::Component {
    HC_COMPONENT(HorseWorking)
  public:
    engine::GameObject* horsedummy1 = nullptr;  // still model of horse 1 at its goal, shown when it arrives
    engine::GameObject* horsedummy2 = nullptr;  // still model of horse 2 at its goal, shown when it arrives
    engine::GameObject* destination1 = nullptr; // horse 1's goal, named "destination"
    engine::GameObject* destination2 = nullptr; // horse 2's goal, named "destination 1"
    engine::GameObject* joystick1 = nullptr;    // on-screen joystick that walks horse 1
    engine::GameObject* joystick2 = nullptr;    // on-screen joystick that walks horse 2
    engine::GameObject* horseplayer1 = nullptr; // walkable horse 1 (its character controller's object)
    engine::GameObject* horseplayer2 = nullptr; // walkable horse 2
    engine::GameObject* arrow1 = nullptr;       // guide marker towards horse 1's goal
    engine::GameObject* arrow2 = nullptr;       // guide marker towards horse 2's goal
    engine::GameObject* arrow3 = nullptr;       // guide marker for the truck drive
    engine::GameObject* truckdummy = nullptr;   // still model of the truck while the horses are walked
    engine::GameObject* truckdrive = nullptr;   // the drivable truck
    engine::GameObject* truckcontrol = nullptr; // the truck's on-screen driving controls
    engine::GameObject* truckcam = nullptr;     // the camera of the truck drive

    void onControllerColliderHit(const engine::ControllerColliderHit& hit) override;

    // Waits a second of game time, then shows the success dialog.
    engine::Sequence lvlcomplt();

  private:
    // What one horse's steps touch; k is 1 or 2.
    struct Horse {
        engine::GameObject* dummy;
        engine::GameObject* destination;
        engine::GameObject* joystick;
        engine::GameObject* player;
        engine::GameObject* arrow;
    };
    Horse horse(int k) const;

    void handOver(int k);
    void delivery(int k);
    void truckTakeOver(int k);
};

} // namespace game
