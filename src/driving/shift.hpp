#pragma once

#include "engine/core/Schema.hpp"

namespace game {

// Placed on gear-shift objects in the scenes; it has no behaviour of its own.
class shift : public engine::Component {
    HC_COMPONENT(shift)
};

} // namespace game
