#pragma once

#include "PizzaWorld.hpp"

#include <array>
#include <string>

namespace game {
class CartoonBoyWorking;
class PizzaCarWorking;
} // namespace game

namespace game::testing {

// The ten traffic cars by the names the van recognises, in the order of the fields tc1 … tc10.
inline const std::array<std::string, 10> kTrafficNames{"CarBlue (2)",    "CarBlue (1)",    "Car Yellow (1)", "Car Red (1)",
                                                       "Car Purple (1)", "Car Purple (2)", "CarBlue",        "Car Yellow",
                                                       "Car Red",        "Car Purple"};

// A pizza level built in code: the van with PizzaCarWorking, the boy with
// CartoonBoyWorking, every goal, trigger, arrow, pad and icon they name, the main
// camera with the result dialogs, ten traffic cars and a pedestrian on routes, and a
// pizza boy whose path follower starts disabled. Objects stand far apart, so only the
// test's own events touch anything. Build it with `load`; then the pointers are set.
struct VanLevel {
    engine::GameObject* mainCamera = nullptr;
    engine::GameObject* success = nullptr;
    engine::GameObject* failed = nullptr;
    engine::GameObject* van = nullptr;
    engine::GameObject* carCamera = nullptr;
    engine::GameObject* boy = nullptr;
    engine::GameObject* boypos = nullptr;
    engine::GameObject* joystick = nullptr;
    engine::GameObject* outofcarbtn = nullptr;
    std::array<engine::GameObject*, 5> pads{}; // race, brake, handbrake, left, right
    std::array<engine::GameObject*, 5> lives{}; // life1 … life5
    engine::GameObject* lifes = nullptr;
    engine::GameObject* counter = nullptr;      // "Pizza Counter"
    engine::GameObject* driveCar = nullptr;     // "DriveCar"
    engine::GameObject* driveCar1 = nullptr;    // "DriveCar (1)"
    engine::GameObject* destination = nullptr;  // "Destination", first drive-to goal
    engine::GameObject* destination2 = nullptr; // "Destination (1)", walk-to goal of the first leg
    engine::GameObject* destinationB = nullptr; // "Destination (2)", second drive-to goal
    engine::GameObject* destination3 = nullptr; // "Destination (3)", walk-to goal of the second leg
    engine::GameObject* parkingref = nullptr;
    engine::GameObject* parkingref2 = nullptr;
    engine::GameObject* pizzabox = nullptr;     // the van's box for the second customer, and the fetch levels' box
    engine::GameObject* pizzaboxfake = nullptr; // the carried box
    engine::GameObject* customer = nullptr;
    engine::GameObject* arrowCounter = nullptr;
    engine::GameObject* arrowCar = nullptr;         // to the van (the boy's arrow_car)
    engine::GameObject* arrowDestination = nullptr; // first leg
    engine::GameObject* arrowDestination2 = nullptr; // second leg
    engine::GameObject* arrowOfCar = nullptr;
    engine::GameObject* arrowOfCar2 = nullptr;
    engine::GameObject* vanArrow = nullptr;     // the van's arrowcar
    engine::GameObject* vanArrow2 = nullptr;    // the van's arrowcar2
    engine::GameObject* pizzaBoy = nullptr;
    engine::GameObject* pedestrian = nullptr;
    engine::GameObject* wall = nullptr;
    std::array<engine::GameObject*, 10> traffic{}; // in the order of kTrafficNames

    // Builds the level as scene `index`. `drivingStart`: the van dynamic and the boy
    // hidden, as after the driving start; otherwise on foot by the shop.
    void load(PizzaWorld& world, int index, bool drivingStart);
    void build(engine::Scene& scene, bool drivingStart);

    PizzaCarWorking& vanLogic() const;
    CartoonBoyWorking& boyLogic() const;
    bool kinematic() const;
    bool padsOn() const;   // every pad's widget is on
    bool padsOff() const;  // every pad's widget is off
    bool mainCameraOn() const;
    std::string clipOf(engine::GameObject* o) const;
    bool following(engine::GameObject* o) const; // its path follower is enabled
};

} // namespace game::testing
