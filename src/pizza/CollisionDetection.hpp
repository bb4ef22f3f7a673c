#pragma once

#include "engine/core/Schema.hpp"

namespace engine {
class TextLabel;
}

namespace game {

// A walking character who collects a reward of 100 cash and wins at the goal named
// "destination", and loses on touching anything tagged "fail".
class CollisionDetection : public engine::Component {
    HC_COMPONENT(CollisionDetection)
public:
    engine::GameObject* controls = nullptr;   // the on-screen controls, hidden when the level ends
    engine::GameObject* playerCube = nullptr; // a marker, hidden on creation
    engine::TextLabel* tmCash = nullptr;      // shows the cash after the reward
    static bool val;                          // the reward was given since the last creation (class-wide)

    void awake() override;
    void onControllerColliderHit(const engine::ControllerColliderHit& hit) override;

private:
    void reward();
};

} // namespace game
