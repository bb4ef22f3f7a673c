#pragma once

namespace engine {
class ComponentRegistry;
}

namespace desktop {

// The desktop extras' scene classes: ButtonShortcuts, SettingsMenu, and the HUD help's
// Speedometer, GoalDistance and Minimap.
void registerDesktopComponents(engine::ComponentRegistry& registry);

} // namespace desktop
