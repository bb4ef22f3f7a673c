#pragma once

#include "engine/core/Schema.hpp"

namespace game {

// The way into the excavator shop from the main menu: a button binds its class-wide
// operation, so the menu needs no component of its own for it.
class ExcavatorShopLink : public engine::Component {
    HC_COMPONENT(ExcavatorShopLink)
  public:
    static constexpr int kShopScene = 1; // the shop sits between the main menu and the level selection

    static void Open(engine::Engine& engine);
};

} // namespace game
