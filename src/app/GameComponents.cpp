/*
 * Fills one registry by handing it to each module's registration function in turn: the engine's
 * components, physics and toolkits come first, then the game's own modules and the desktop extras.
 * GameRuntime::makeRegistry calls it on an empty registry, which the scene files are then built
 * on. A new module needs its call here for its classes to reach that registry.
 */
#include "app/GameComponents.hpp"

#include "desktop/DesktopComponents.hpp"
#include "driving/DrivingComponents.hpp"
#include "engine/components/EngineComponents.hpp"
#include "engine/physics/PhysicsComponents.hpp"
#include "engine/scene/ComponentRegistry.hpp"
#include "engine/toolkits/CameraToolkit.hpp"
#include "engine/toolkits/FlightToolkit.hpp"
#include "engine/toolkits/JoystickComponents.hpp"
#include "engine/toolkits/VehicleToolkit.hpp"
#include "excavator/ExcavatorComponents.hpp"
#include "horses/HorseComponents.hpp"
#include "pizza/PizzaComponents.hpp"
#include "shell/ShellComponents.hpp"

namespace app {

void registerGameComponents(engine::ComponentRegistry& registry) {
    engine::registerEngineComponents(registry);
    engine::registerPhysicsComponents(registry);
    engine::registerJoystickComponents(registry);
    engine::registerVehicleToolkit(registry);
    engine::registerFlightComponents(registry);
    engine::registerCameraComponents(registry);
    game::registerShellComponents(registry);
    game::registerDrivingComponents(registry);
    game::registerPizzaComponents(registry);
    game::registerHorseComponents(registry);
    desktop::registerDesktopComponents(registry);
    game::registerExcavatorComponents(registry);
}

} // namespace app
