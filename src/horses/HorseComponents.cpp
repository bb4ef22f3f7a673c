/*
 * Registers by type, with one add call for each class, so a new component of these levels needs
 * its include and its own add line here.
 */
#include "horses/HorseComponents.hpp"

#include "engine/scene/ComponentRegistry.hpp"
#include "horses/AeroplaneFunctions.hpp"
#include "horses/AeroplaneFunctions1.hpp"
#include "horses/HorseWorking.hpp"
#include "horses/JoystickEvent1.hpp"
#include "horses/PlaneController.hpp"
#include "horses/TruckWoring.hpp"

namespace game {

void registerHorseComponents(engine::ComponentRegistry& r) {
    r.add<HorseWorking>();
    r.add<JoystickEvent1>();
    r.add<TruckWoring>();
    r.add<AeroplaneFunctions>();
    r.add<AeroplaneFunctions1>();
    r.add<PlaneController>();
}

} // namespace game
