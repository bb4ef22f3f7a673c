#pragma once

namespace engine {
class ComponentRegistry;
}

namespace app {

// The desktop extras' scene classes: ButtonShortcuts, SettingsMenu, and the HUD help's
// Speedometer, GoalDistance and Minimap.
void registerDesktopComponents(engine::ComponentRegistry& registry);

} // namespace app
