/*
 * Adds the five desktop component classes to the registry the caller passes in, one add call per
 * class; a further class of this group needs its own line here.
 */
#include "app/DesktopComponents.hpp"

#include "app/ButtonShortcuts.hpp"
#include "app/GoalDistance.hpp"
#include "app/Minimap.hpp"
#include "app/SettingsMenu.hpp"
#include "app/Speedometer.hpp"
#include "engine/scene/ComponentRegistry.hpp"

namespace app {

void registerDesktopComponents(engine::ComponentRegistry& registry) {
    registry.add<ButtonShortcuts>();
    registry.add<SettingsMenu>();
    registry.add<Speedometer>();
    registry.add<GoalDistance>();
    registry.add<Minimap>();
}

} // namespace app
