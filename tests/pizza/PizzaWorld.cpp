#include "PizzaWorld.hpp"

#include "driving/DrivingComponents.hpp"
#include "engine/components/EngineComponents.hpp"
#include "engine/physics/CharacterController.hpp"
#include "engine/physics/Colliders.hpp"
#include "engine/physics/PhysicsComponents.hpp"
#include "engine/physics/PhysicsSystem.hpp"
#include "engine/platform/BuildSettings.hpp"
#include "pizza/PizzaComponents.hpp"
#include "shell/ShellComponents.hpp"

#include <stdexcept>

namespace game::testing {

std::unique_ptr<engine::Scene> CodeScene::build(engine::Engine& engine, int index) {
    auto scene = std::make_unique<engine::Scene>(engine, index, "test scene " + std::to_string(index));
    if (make) make(*scene);
    return scene;
}

PizzaWorld::PizzaWorld()
    : services(engine::BuildSettings::load(std::string(HC_SOURCE_DIR) + "/" + engine::BuildSettings::kShippedFile), log),
      engine(log, prefs, random, services) {
    engine.setSceneSource(&source);
    engine.addSceneSetup([](engine::Scene& s) { s.addSystem(std::make_unique<engine::PhysicsSystem>(s)); });
    engine::registerEngineComponents(registry);
    engine::registerPhysicsComponents(registry);
    registerShellComponents(registry);
    registerDrivingComponents(registry);
    registerPizzaComponents(registry);
    registry.resetToAppStart();
}

void PizzaWorld::load(std::function<void(engine::Scene&)> make, int index) {
    source.make = std::move(make);
    const engine::Status loaded = engine.loadSceneNow(index);
    if (!loaded) throw std::runtime_error("test scene failed to load: " + loaded.message());
}

void PizzaWorld::frames(int n, engine::InputFrame input) {
    for (int i = 0; i < n; ++i) engine.runFrame(kFrame, input);
}

double PizzaWorld::secondsUntil(const std::function<bool()>& done, double limit) {
    for (int i = 1; i <= static_cast<int>(limit / kFrame); ++i) {
        frames(1);
        if (done()) return i * static_cast<double>(kFrame);
    }
    return -1.0;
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

void PizzaWorld::contact(engine::GameObject& receiver, engine::GameObject& other) {
    physicsOf(scene()).queueContact(receiver, colliderOf(other));
    frames(1);
}

void PizzaWorld::bump(engine::GameObject& receiver, engine::GameObject& other) {
    auto* controller = receiver.getComponent<engine::CharacterController>();
    if (!controller) throw std::logic_error("test object \"" + receiver.name() + "\" has no character controller");
    physicsOf(scene()).queueBump(*controller, colliderOf(other));
    frames(1);
}

void PizzaWorld::trigger(engine::GameObject& receiver, engine::GameObject& other) {
    physicsOf(scene()).queueTrigger(receiver, colliderOf(other));
    frames(1);
}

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
    add<engine::BoxCollider>(o).isTrigger = trigger;
    return o;
}

engine::GameObject& route(engine::Scene& scene, const std::string& name, const std::vector<engine::Vec3>& points) {
    engine::GameObject& r = object(scene, name);
    for (std::size_t i = 0; i < points.size(); ++i)
        object(scene, name + " marker " + std::to_string(i), "Untagged", true, &r).transform().setLocalPosition(points[i]);
    return r;
}

} // namespace game::testing
