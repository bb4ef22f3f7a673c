/*
 * Makes the virtual joystick class known to the component registry it is given.
 */
#include "engine/toolkits/JoystickComponents.hpp"

#include "engine/scene/ComponentRegistry.hpp"
#include "engine/toolkits/VirtualJoystick.hpp"

namespace engine {

void registerJoystickComponents(ComponentRegistry& registry) {
    registry.add<VirtualJoystick>();
}

} // namespace engine
