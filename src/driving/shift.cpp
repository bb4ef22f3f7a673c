/*
 * Gives the component an empty schema, as it has no fields.
 */
#include "driving/shift.hpp"

namespace game {

void shift::describe(engine::Schema<shift>&) {}

} // namespace game
