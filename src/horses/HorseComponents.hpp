#pragma once

namespace engine {
class ComponentRegistry;
}

namespace game {

// The horse levels' component classes: horse walking, truck, aeroplane.
void registerHorseComponents(engine::ComponentRegistry& registry);

} // namespace game
