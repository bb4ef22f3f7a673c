#pragma once

namespace engine {
class ComponentRegistry;
}

namespace game {

// The van level, the walking boy and his clips, the order counter, the shop visit and
// the path followers of traffic and pedestrians.
void registerPizzaComponents(engine::ComponentRegistry& registry);

} // namespace game
