#pragma once

#include "engine/core/Schema.hpp"

namespace game {

// The shop's pizza boy figure: he carries a box; 10.7 s after the scene starts the box
// gives way to the pizza and a second figure plays its idle clip; 10.7 s after that he
// leaves the scene.
class pizzaboy1 : public engine::Component {
    HC_COMPONENT(pizzaboy1)
public:
    engine::GameObject* pizzaboyBox = nullptr;   // the box he carries
    engine::GameObject* pizza = nullptr;         // the pizza shown in its place
    engine::GameObject* animationBaba = nullptr; // the second figure; its animation player holds "idlebaba"

    void awake() override;

    engine::Sequence pizzaboy();
};

} // namespace game
