/*
 * Creates tagged scene objects for the pizza tests; box goes through object, so both treat tag,
 * parent and active state alike.
 */
#include "PizzaWorld.hpp"

#include "engine/physics/Colliders.hpp"

namespace game::testing {

engine::GameObject& object(engine::Scene& scene, const std::string& name, const std::string& tag, bool active,
                           engine::GameObject* parent) {
    engine::GameObject& o = scene.createObject(name, parent);
    o.setTag(tag);
    o.setActive(active);
    return o;
}

engine::GameObject& box(engine::Scene& scene, const std::string& name, const std::string& tag, bool active,
                        bool trigger) {
    engine::GameObject& o = object(scene, name, tag, active);
    // With active false, the collider joins an object that is already inactive.
    add<engine::BoxCollider>(o).isTrigger = trigger;
    return o;
}

} // namespace game::testing
