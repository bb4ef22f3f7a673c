#pragma once

namespace engine {
class ComponentRegistry;
}

namespace game {

// The classes of the game shell: timer, dialogs, level start, briefing, level
// selection, main menu, adverts, store links, screen scaling and hit test.
void registerShellComponents(engine::ComponentRegistry& registry);

} // namespace game
