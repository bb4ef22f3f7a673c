#pragma once

#include "engine/core/Schema.hpp"

namespace game {

// The way into the excavator shop from the main menu, and back out of it: buttons bind
// its class-wide operations, so neither screen needs a component of its own for them.
class ExcavatorShopLink : public engine::Component {
    HC_COMPONENT(ExcavatorShopLink)
  public:
    static constexpr int kShopScene = 1; // the shop sits between the main menu and the level selection

    static constexpr int kMenuScene = 0;

    static void Open(engine::Engine& engine);
    // The shop's back button: the scene before it, as a phone's back key leads.
    static void Close(engine::Engine& engine);
};

} // namespace game
