#pragma once

namespace engine {
class ComponentRegistry;
}

namespace game {

// The excavator level's and the excavator shop's component classes.
void registerExcavatorComponents(engine::ComponentRegistry& registry);

} // namespace game
