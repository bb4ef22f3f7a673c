/*
 * Makes the flight controller class known to the component registry it is given.
 */
#include "engine/toolkits/FlightToolkit.hpp"

#include "engine/scene/ComponentRegistry.hpp"
#include "engine/toolkits/FlightController.hpp"

namespace engine {

void registerFlightComponents(ComponentRegistry& registry) {
    registry.add<FlightController>();
}

} // namespace engine
