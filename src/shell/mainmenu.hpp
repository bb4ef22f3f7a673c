#pragma once

#include "engine/core/Schema.hpp"
#include "engine/physics/Raycast.hpp"

namespace game {

// The main menu: starts the adverts, reacts to taps on its items (plain objects with
// colliders, hit by a ray from the main camera) and asks before the app quits.
class mainmenu : public engine::Component {
    HC_COMPONENT(mainmenu)
public:
    engine::Ray ray;                          // the last tap test
    engine::RaycastHit hit;
    engine::GameObject* dialogexit = nullptr; // the exit confirmation dialog
    engine::GameObject* fb = nullptr;         // the feedback item
    engine::GameObject* exit = nullptr;       // the exit item (opened by its own scene binding)
    engine::GameObject* play = nullptr;       // the play item
    engine::GameObject* moreapps = nullptr;   // the more-apps item
    engine::GameObject* yes = nullptr;        // the exit confirmation's answers
    engine::GameObject* no = nullptr;

    void awake() override;
    void update() override;

private:
    void showMenuItems(bool shown);
};

} // namespace game
