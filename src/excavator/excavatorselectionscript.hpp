#pragma once

#include "engine/core/Schema.hpp"
#include "engine/physics/Raycast.hpp"

namespace engine {
class TextLabel;
}

namespace game {

// The excavator shop: pages between the yellow model and the red one with two arrow
// buttons, shows the stored cash, keeps the red model locked below its price, and loads
// the next scene when the select button is tapped on an unlocked model. Buttons and
// models are objects with colliders, hit by a ray from the main camera.
class excavatorselectionscript : public engine::Component {
    HC_COMPONENT(excavatorselectionscript)
  public:
    static constexpr int kRedPrice = 2500; // cash that unlocks the red model, $; none is taken

    engine::Ray ray;                          // the last tap ray
    engine::RaycastHit hit;                   // what it met
    int exnumber = 1;                         // the model on show: 1 yellow, 2 red
    engine::GameObject* textLocked = nullptr; // "locked" sign over the model
    engine::GameObject* prizeObj = nullptr;   // price tag
    engine::GameObject* red = nullptr;        // model 2
    engine::GameObject* yellow = nullptr;     // model 1
    engine::GameObject* left = nullptr;       // arrow button to the next model
    engine::GameObject* right = nullptr;      // arrow button to the previous model
    engine::GameObject* three = nullptr;      // a further model, kept hidden
    engine::GameObject* four = nullptr;       // another, kept hidden
    static bool sel;                          // the model on show may be chosen (class-wide)
    engine::TextLabel* prices = nullptr;      // price line
    engine::TextLabel* totalSCore = nullptr;  // cash line
    static int bus;                           // number of the model on show, 1 or 2 (class-wide)

    void start() override;
    void update() override;

  private:
    void showLockState();
    void showModel();
    void handleTap();
};

} // namespace game
