#pragma once

namespace engine {

class ComponentRegistry;

// The pad-driven vehicle's component classes, for scene files.
void registerVehicleToolkit(ComponentRegistry& registry);

} // namespace engine
