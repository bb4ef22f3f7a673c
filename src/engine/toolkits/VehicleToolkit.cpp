/*
 * Enters PadVehicle, the one component class added here, in the given registry.
 */
#include "engine/toolkits/VehicleToolkit.hpp"

#include "engine/scene/ComponentRegistry.hpp"
#include "engine/toolkits/PadVehicle.hpp"

namespace engine {

void registerVehicleToolkit(ComponentRegistry& registry) {
    registry.add<PadVehicle>();
}

} // namespace engine
