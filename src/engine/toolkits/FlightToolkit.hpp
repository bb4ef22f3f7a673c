#pragma once

namespace engine {

class ComponentRegistry;

// The flight model's component classes: FlightController.
void registerFlightComponents(ComponentRegistry& registry);

} // namespace engine
