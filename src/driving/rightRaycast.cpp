/*
 * Leaves its schema to describeSensor and registers no fields itself.
 */
#include "driving/rightRaycast.hpp"

namespace game {

void rightRaycast::describe(engine::Schema<rightRaycast>& s) {
    describeSensor(s);
}

} // namespace game
