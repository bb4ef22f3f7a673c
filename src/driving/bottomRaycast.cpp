/*
 * Leaves its schema to describeSensor and registers no fields itself.
 */
#include "driving/bottomRaycast.hpp"

namespace game {

void bottomRaycast::describe(engine::Schema<bottomRaycast>& s) {
    describeSensor(s);
}

} // namespace game
