/*
 * Describes the upward crash sensor entirely through describeSensor, adding no fields itself.
 */
#include "driving/topRaycas.hpp"

namespace game {

void topRaycas::describe(engine::Schema<topRaycas>& s) {
    describeSensor(s);
}

} // namespace game
