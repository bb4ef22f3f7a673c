#pragma once

namespace engine {

class ComponentRegistry;

// The virtual-joystick toolkit's classes: VirtualJoystick.
void registerJoystickComponents(ComponentRegistry& registry);

} // namespace engine
