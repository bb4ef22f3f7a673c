/*
 * Leaves its schema to describeSensor and registers no fields itself.
 */
#include "driving/leftRaycast.hpp"

namespace game {

void leftRaycast::describe(engine::Schema<leftRaycast>& s) {
    describeSensor(s);
}

} // namespace game
