/*
 * Supplies the objects that the horse tests build their scenes from, and a lookup that fails
 * loudly when a path is wrong.
 */
#include "HorseWorld.hpp"

#include "engine/physics/Colliders.hpp"
#include "shell/GameDialogs.hpp"

#include <stdexcept>

namespace game::horsetest {

HorseWorld::HorseWorld() { services.ads().setFill(false); }

engine::GameObject& HorseWorld::find(const std::string& path) {
    // Hidden objects must be found too, since tests ask whether things like "Main Camera/success"
    // are shown. With no scene loaded the lookup throws just as for an unknown path.
    engine::GameObject* o = engine.scene() ? engine.scene()->findPath(path, true) : nullptr;
    if (!o) throw std::logic_error("no test object at \"" + path + "\"");
    return *o;
}

engine::GameObject& object(engine::Scene& scene, const std::string& name, bool active,
                           engine::GameObject* parent) {
    engine::GameObject& o = scene.createObject(name, parent);
    o.setActive(active);
    return o;
}

// The box starts active; a caller that wants it hidden switches it off afterwards.
engine::GameObject& box(engine::Scene& scene, const std::string& name, engine::Vec3 position, float size,
                        const std::string& tag, bool trigger) {
    engine::GameObject& o = scene.createObject(name);
    o.setTag(tag);
    o.transform().setPosition(position);
    auto& collider = add<engine::BoxCollider>(o);
    collider.size = engine::Vec3(size);
    collider.isTrigger = trigger;
    return o;
}

engine::GameObject& mainCamera(engine::Scene& scene) {
    engine::GameObject& camera = object(scene, "Main Camera");
    camera.setTag("MainCamera");
    auto& dialogs = add<GameDialogs>(camera);
    // The dialogs start hidden, so finding one shown means the game opened it. As children of the
    // camera they are reached by paths such as "Main Camera/success".
    dialogs.success = &object(scene, "success", false, &camera);
    dialogs.failed = &object(scene, "failed", false, &camera);
    return camera;
}

} // namespace game::horsetest
