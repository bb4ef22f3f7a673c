/*
 * Adds the four component classes of the excavator level and shop to the given registry; a further
 * class needs its own line here to be added with them.
 */
#include "excavator/ExcavatorComponents.hpp"

#include "engine/scene/ComponentRegistry.hpp"
#include "excavator/ExcavatorShopLink.hpp"
#include "excavator/excavatormovement.hpp"
#include "excavator/excavatorselectionscript.hpp"
#include "excavator/rotationexcavator.hpp"

namespace game {

void registerExcavatorComponents(engine::ComponentRegistry& r) {
    r.add<excavatormovement>();
    r.add<rotationexcavator>();
    r.add<excavatorselectionscript>();
    r.add<ExcavatorShopLink>();
}

} // namespace game
