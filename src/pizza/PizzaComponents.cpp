/*
 * Adds the eight component types of the pizza levels to the registry the caller passes in; a
 * further type needs its include and its own add line here.
 */
#include "pizza/PizzaComponents.hpp"

#include "engine/scene/ComponentRegistry.hpp"
#include "pizza/CartoonBoyWorking.hpp"
#include "pizza/CharterScript.hpp"
#include "pizza/CollisionDetection.hpp"
#include "pizza/JoystickEvent.hpp"
#include "pizza/PizzaCarWorking.hpp"
#include "pizza/checklistSelect.hpp"
#include "pizza/maincharacter.hpp"
#include "pizza/pizzaboy1.hpp"

namespace game {

void registerPizzaComponents(engine::ComponentRegistry& r) {
    r.add<PizzaCarWorking>();
    r.add<CartoonBoyWorking>();
    r.add<JoystickEvent>();
    r.add<checklistSelect>();
    r.add<maincharacter>();
    r.add<pizzaboy1>();
    r.add<CollisionDetection>();
    r.add<CharterScript>();
}

} // namespace game
