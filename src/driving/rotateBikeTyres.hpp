#pragma once

#include "engine/core/Schema.hpp"

namespace game {

// Switches the fixed-speed spinners of a pad-driven vehicle's tyres on while the pad
// vehicle reports its pedals as working (its class-wide `rotate`).
class rotateBikeTyres : public engine::Component {
    HC_COMPONENT(rotateBikeTyres)
  public:
    engine::GameObject* fTyre1 = nullptr; // first front tyre, carries a tyrerotate
    engine::GameObject* fTyre2 = nullptr; // second front tyre, carries a tyrerotate
    engine::GameObject* bTyre = nullptr;  // back tyre, carries a tyrerotate

    void update() override;
};

} // namespace game
