#include "app/DesktopComponents.hpp"

#include "app/ButtonShortcuts.hpp"
#include "app/SettingsMenu.hpp"
#include "engine/scene/ComponentRegistry.hpp"

namespace app {

void registerDesktopComponents(engine::ComponentRegistry& registry) {
    registry.add<ButtonShortcuts>();
    registry.add<SettingsMenu>();
}

} // namespace app
