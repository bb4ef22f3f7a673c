/*
 * Registers the shadow's width, length, offset and strength with the schema under their own names.
 */
#include "engine/components/ContactShadow.hpp"

namespace engine {

void ContactShadow::describe(Schema<ContactShadow>& s) {
    s.field("width", &ContactShadow::width)
        .field("length", &ContactShadow::length)
        .field("offset", &ContactShadow::offset)
        .field("strength", &ContactShadow::strength);
}

} // namespace engine
