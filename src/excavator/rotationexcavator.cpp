/*
 * Scales the turn by the frame's delta time: 0.5 s gives 9 degrees.
 */
#include "excavator/rotationexcavator.hpp"

#include "engine/core/Engine.hpp"

namespace game {

void rotationexcavator::describe(engine::Schema<rotationexcavator>&) {}

void rotationexcavator::update() {
    transform().rotate(engine::kUp, kDegreesPerSecond * engine().clock().deltaTime());
}

} // namespace game
