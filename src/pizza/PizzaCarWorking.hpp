#pragma once

#include "engine/core/Schema.hpp"

#include <cstddef>

namespace game {

// The van's side of a pizza level (the pizza van, or the player's own car in the
// fetch levels): damaging contacts cost one of five lives, a pedestrian hit fails the
// level at once, the drive-to goals and the get-out button put the boy on foot, and a
// traffic car the van hits stops and drives on five seconds later.
class PizzaCarWorking : public engine::Component {
    HC_COMPONENT(PizzaCarWorking)
public:
    engine::GameObject* boy = nullptr;          // the walking delivery boy
    engine::GameObject* car = nullptr;          // the van; made kinematic when the boy gets out
    engine::GameObject* joystick = nullptr;     // the on-screen walking joystick
    engine::GameObject* maincamera = nullptr;   // main camera object: a camera and the GameDialogs
    engine::GameObject* carcamera = nullptr;    // the van's follow camera
    engine::GameObject* boypos = nullptr;       // marker beside the van's door where the boy gets out
    engine::GameObject* drivecar = nullptr;     // first get-in trigger beside the van ("DriveCar")
    engine::GameObject* outofcarbtn = nullptr;  // the on-screen get-out button
    engine::GameObject* arrowcar = nullptr;     // guide arrow towards the first drive-to goal
    engine::GameObject* arrowcar2 = nullptr;    // guide arrow towards the second drive-to goal
    engine::GameObject* race = nullptr;         // gas pad (an image widget)
    engine::GameObject* brake = nullptr;        // brake pad (an image widget)
    engine::GameObject* handbrake = nullptr;    // handbrake pad (an image widget)
    engine::GameObject* left = nullptr;         // steer-left pad (an image widget)
    engine::GameObject* right = nullptr;        // steer-right pad (an image widget)
    engine::GameObject* parkingref = nullptr;   // parking marker at the first drive-to goal
    engine::GameObject* destination2 = nullptr; // walk-to goal of the first leg
    engine::GameObject* destination3 = nullptr; // walk-to goal of the second leg
    engine::GameObject* parkingref2 = nullptr;  // parking marker at the second drive-to goal
    engine::GameObject* pizzabox = nullptr;     // the box the boy takes out of the van for the second customer
    engine::GameObject* destination = nullptr;  // the first drive-to goal
    engine::GameObject* destination4 = nullptr; // the second drive-to goal
    engine::GameObject* drivecar1 = nullptr;    // second get-in trigger ("DriveCar (1)")
    engine::GameObject* life1 = nullptr;        // life icon, hidden by the fifth damaging contact
    engine::GameObject* life2 = nullptr;        // life icon, hidden by the fourth
    engine::GameObject* life3 = nullptr;        // life icon, hidden by the third
    engine::GameObject* life4 = nullptr;        // life icon, hidden by the second
    engine::GameObject* life5 = nullptr;        // life icon, hidden by the first
    engine::GameObject* lifes = nullptr;        // the panel of the life icons, shown while driving
    engine::GameObject* tc1 = nullptr;          // path follower restarted 5 s after a hit on "CarBlue (2)"
    engine::GameObject* tc2 = nullptr;          // path follower restarted 5 s after a hit on "CarBlue (1)"
    engine::GameObject* tc3 = nullptr;          // path follower restarted 5 s after a hit on "Car Yellow (1)"
    engine::GameObject* tc4 = nullptr;          // path follower restarted 5 s after a hit on "Car Red (1)"
    engine::GameObject* tc5 = nullptr;          // path follower restarted 5 s after a hit on "Car Purple (1)"
    engine::GameObject* tc6 = nullptr;          // path follower restarted 5 s after a hit on "Car Purple (2)"
    engine::GameObject* tc7 = nullptr;          // path follower restarted 5 s after a hit on "CarBlue"
    engine::GameObject* tc8 = nullptr;          // path follower restarted 5 s after a hit on "Car Yellow"
    engine::GameObject* tc9 = nullptr;          // path follower restarted 5 s after a hit on "Car Red"
    engine::GameObject* tc10 = nullptr;         // path follower restarted 5 s after a hit on "Car Purple"
    engine::AudioClip hitsound;                 // sound of hitting a pedestrian
    int lifecount = 0;                          // damaging contacts so far

    void awake() override;
    void update() override;
    void onCollisionEnter(const engine::Collision& collision) override;

    // The get-out button.
    void Out_of_car();

    engine::Sequence LevelFail();
    // The traffic restarts, one per row of the restart table, each started by its own name.
    template <std::size_t Row> engine::Sequence again();

private:
    void getOut();
    void arriveFirst(engine::GameObject& goal);
    void arriveSecond(engine::GameObject& goal);
    void hitPedestrian(engine::GameObject& pedestrian);
    void setPads(bool on);

    bool levelFailStarted_ = false; // the five-hits failure runs once
};

} // namespace game
