#include "driving/tyrerotate1.hpp"

#include "engine/core/Transform.hpp"

namespace game {

void tyrerotate1::describe(engine::Schema<tyrerotate1>&) {}

// A fixed step per frame: the wheel's speed follows the frame rate, not the vehicle.
void tyrerotate1::update() {
    transform().rotate(engine::kRight, 10.0f);
}

} // namespace game
