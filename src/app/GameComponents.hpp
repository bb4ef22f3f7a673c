#pragma once

namespace engine {
class ComponentRegistry;
}

namespace app {

// Every component class the scenes may name: the engine's and the game's.
void registerGameComponents(engine::ComponentRegistry& registry);

} // namespace app
