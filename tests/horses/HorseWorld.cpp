#include "HorseWorld.hpp"

#include "engine/components/EngineComponents.hpp"
#include "engine/physics/CharacterController.hpp"
#include "engine/physics/Colliders.hpp"
#include "engine/physics/PhysicsComponents.hpp"
#include "engine/physics/PhysicsSystem.hpp"
#include "engine/platform/BuildSettings.hpp"
#include "horses/HorseComponents.hpp"
#include "pizza/PizzaComponents.hpp"
#include "shell/GameDialogs.hpp"
#include "shell/ShellComponents.hpp"

#include <stdexcept>

namespace game::horsetest {

std::unique_ptr<engine::Scene> CodeScene::build(engine::Engine& engine, int index) {
    auto scene = std::make_unique<engine::Scene>(engine, index, "horse test scene " + std::to_string(index));
    if (make) make(*scene);
    return scene;
}

HorseWorld::HorseWorld()
    : services(
          engine::BuildSettings::load(std::string(HC_SOURCE_DIR) + "/" + engine::BuildSettings::kShippedFile),
          log),
      engine(log, prefs, random, services) {
    engine.setSceneSource(&source);
    engine.addSceneSetup([](engine::Scene& s) { s.addSystem(std::make_unique<engine::PhysicsSystem>(s)); });
    services.ads().setFill(false);
    engine::registerEngineComponents(registry);
    engine::registerPhysicsComponents(registry);
    registerShellComponents(registry);
    registerPizzaComponents(registry);
    registerHorseComponents(registry);
    registry.resetToAppStart();
}

void HorseWorld::load(std::function<void(engine::Scene&)> make, int index) {
    source.make = std::move(make);
    const engine::Status loaded = engine.loadSceneNow(index);
    if (!loaded) throw std::runtime_error("horse test scene failed to load: " + loaded.message());
}

void HorseWorld::frames(int n, engine::InputFrame input) {
    for (int i = 0; i < n; ++i)
        engine.runFrame(kFrame, input);
}

engine::GameObject& HorseWorld::find(const std::string& path) {
    engine::GameObject* o = engine.scene() ? engine.scene()->findPath(path, true) : nullptr;
    if (!o) throw std::logic_error("no test object at \"" + path + "\"");
    return *o;
}

namespace {
engine::PhysicsSystem& physicsOf(engine::Scene& scene) {
    engine::PhysicsSystem* p = engine::PhysicsSystem::of(scene);
    if (!p) throw std::logic_error("the test scene has no physics");
    return *p;
}
engine::Collider& colliderOf(engine::GameObject& o) {
    auto* c = o.getComponent<engine::Collider>();
    if (!c) throw std::logic_error("test object \"" + o.name() + "\" has no collider");
    return *c;
}
} // namespace

void HorseWorld::bump(engine::GameObject& receiver, engine::GameObject& other) {
    auto* controller = receiver.getComponent<engine::CharacterController>();
    if (!controller)
        throw std::logic_error("test object \"" + receiver.name() + "\" has no character controller");
    physicsOf(scene()).queueBump(*controller, colliderOf(other));
    frames(1);
}

void HorseWorld::trigger(engine::GameObject& receiver, engine::GameObject& other) {
    physicsOf(scene()).queueTrigger(receiver, colliderOf(other));
    frames(1);
}

engine::GameObject& object(engine::Scene& scene, const std::string& name, bool active,
                           engine::GameObject* parent) {
    engine::GameObject& o = scene.createObject(name, parent);
    o.setActive(active);
    return o;
}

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
    dialogs.success = &object(scene, "success", false, &camera);
    dialogs.failed = &object(scene, "failed", false, &camera);
    return camera;
}

} // namespace game::horsetest
