/*
 * Lists the inherited probe fields and sequences in the nose probe's schema.
 */
#include "horses/AeroplaneFunctions.hpp"

namespace game {

void AeroplaneFunctions::describe(engine::Schema<AeroplaneFunctions>& s) {
    describeProbe(s);
}

} // namespace game
