#include "driving/tyrerotate.hpp"

#include "engine/core/Transform.hpp"

namespace game {

void tyrerotate::describe(engine::Schema<tyrerotate>&) {}

// A fixed step per frame: the wheel's speed follows the frame rate, not the vehicle.
void tyrerotate::update() {
    transform().rotate({0.0f, 0.0f, 1.0f}, 10.0f);
}

} // namespace game
