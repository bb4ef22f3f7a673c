#pragma once

namespace engine {
class ComponentRegistry;
}

namespace game {

// Car controller, steering wheel, vehicle switch, wheel spinners, cameras, crash
// sensors, parking and the small props.
void registerDrivingComponents(engine::ComponentRegistry& registry);

} // namespace game
