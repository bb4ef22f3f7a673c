#pragma once

#include "engine/core/Schema.hpp"

namespace game {

// A component of the main menu with nothing left to do; its play operation is kept
// for bindings that name it.
class MainButtons : public engine::Component {
    HC_COMPONENT(MainButtons)
public:
    void Btn_Play();
};

} // namespace game
