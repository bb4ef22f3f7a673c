/*
 * Adds the desktop's component classes to the engine's registry in a single call. Each class is
 * passed as a template argument, so its full definition is needed here and its header has to be
 * included; the registry itself is the caller's and is only filled.
 */
#include "desktop/DesktopComponents.hpp"

#include "desktop/ButtonShortcuts.hpp"
#include "desktop/DesktopText.hpp"
#include "desktop/GoalDistance.hpp"
#include "desktop/KeyGlyphs.hpp"
#include "desktop/KeysMenu.hpp"
#include "desktop/LabelOnScreen.hpp"
#include "desktop/MapFeature.hpp"
#include "desktop/Minimap.hpp"
#include "desktop/SettingsMenu.hpp"
#include "desktop/Speedometer.hpp"
#include "desktop/TakeOffHint.hpp"
#include "engine/scene/ComponentRegistry.hpp"

namespace desktop {

void registerDesktopComponents(engine::ComponentRegistry& registry) {
    registry.add<ButtonShortcuts>();
    registry.add<KeyGlyphs>();
    registry.add<DesktopText>();
    registry.add<SettingsMenu>();
    registry.add<KeysMenu>();
    registry.add<Speedometer>();
    registry.add<GoalDistance>();
    registry.add<MapFeature>();
    registry.add<Minimap>();
    registry.add<TakeOffHint>();
    registry.add<LabelOnScreen>();
}

} // namespace desktop
