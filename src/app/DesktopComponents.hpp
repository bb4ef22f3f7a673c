#pragma once

namespace engine {
class ComponentRegistry;
}

namespace app {

// The desktop extras' scene classes: ButtonShortcuts, SettingsMenu.
void registerDesktopComponents(engine::ComponentRegistry& registry);

} // namespace app
