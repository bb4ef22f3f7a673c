/*
 * Lists the inherited probe fields and sequences in the roof probe's schema.
 */
#include "horses/AeroplaneFunctions1.hpp"

namespace game {

void AeroplaneFunctions1::describe(engine::Schema<AeroplaneFunctions1>& s) {
    describeProbe(s);
}

} // namespace game
