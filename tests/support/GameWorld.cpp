/*
 * Sets up an engine that runs scenes made by a function instead of a scene file, and gives tests
 * the means to step it. The constructor prepares content, scene systems and components; load()
 * stores the function in the CodeScene and asks the engine for a scene, which comes back to
 * CodeScene::build(). The contact, bump and trigger helpers queue a physics event and run one
 * frame to deliver it.
 */
#include "GameWorld.hpp"

#include "app/GameComponents.hpp"
#include "content/GameContent.hpp"
#include "engine/components/UiSystem.hpp"
#include "engine/physics/CharacterController.hpp"
#include "engine/physics/Colliders.hpp"
#include "engine/physics/PhysicsSystem.hpp"
#include "engine/platform/BuildSettings.hpp"
#include "engine/toolkits/JoystickEvents.hpp"

#include <stdexcept>

namespace game::testing {

std::unique_ptr<engine::Scene> CodeScene::build(engine::Engine& engine, int index) {
    auto scene = std::make_unique<engine::Scene>(engine, index, "test scene " + std::to_string(index));
    // Calling an empty std::function throws, so without a function the scene is simply left empty.
    if (make) make(*scene);
    return scene;
}

// Members are built in the order the struct declares them, so log, prefs, random and services
// exist before the engine that receives them.
GameWorld::GameWorld()
    : services(
          engine::BuildSettings::load(std::string(HC_SOURCE_DIR) + "/" + engine::BuildSettings::kShippedFile),
          log),
      engine(log, prefs, random, services) {
    content::addGameContent(engine.assets());
    engine.setSceneSource(&source);
    // The setups are added before any load, so that a scene has its systems from the start.
    engine.addSceneSetup([](engine::Scene& s) { s.addSystem(std::make_unique<engine::PhysicsSystem>(s)); });
    engine.addSceneSetup([](engine::Scene& s) { s.addSystem(std::make_unique<engine::UiSystem>(s)); });
    engine.addSceneSetup([](engine::Scene& s) { engine::JoystickEvents::of(s); });
    app::registerGameComponents(registry);
    registry.resetToAppStart();
}

void GameWorld::load(std::function<void(engine::Scene&)> make, int index) {
    // The function is stored before the load because build() calls it, and it stays there for
    // later rebuilds.
    source.make = std::move(make);
    const engine::Status loaded = engine.loadSceneNow(index);
    if (!loaded) throw std::runtime_error("test scene failed to load: " + loaded.message());
}

double GameWorld::secondsUntil(const std::function<bool()>& done, double limit) {
    // done is asked only after a frame, so a condition that already holds still costs one. Holding
    // after the third frame gives 3/60, about 0.05 s. The frame count is rounded down: a limit
    // shorter than one frame runs none and returns -1. Times are counted in kFrame, which assumes
    // dt was left at that value.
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
// Throws with the object's name, so that a badly built test scene fails with a readable message
// instead of a null pointer.
engine::Collider& colliderOf(engine::GameObject& o) {
    auto* c = o.getComponent<engine::Collider>();
    if (!c) throw std::logic_error("test object \"" + o.name() + "\" has no collider");
    return *c;
}
} // namespace

void GameWorld::contact(engine::GameObject& receiver, engine::GameObject& other) {
    physicsOf(scene()).queueContact(receiver, colliderOf(other));
    frames(1);
}

// Unlike contact and trigger, a bump needs a CharacterController on the receiver, besides the
// collider on the other object.
void GameWorld::bump(engine::GameObject& receiver, engine::GameObject& other) {
    auto* controller = receiver.getComponent<engine::CharacterController>();
    if (!controller)
        throw std::logic_error("test object \"" + receiver.name() + "\" has no character controller");
    physicsOf(scene()).queueBump(*controller, colliderOf(other));
    frames(1);
}

void GameWorld::trigger(engine::GameObject& receiver, engine::GameObject& other) {
    physicsOf(scene()).queueTrigger(receiver, colliderOf(other));
    frames(1);
}

engine::GameObject& object(engine::Scene& scene, const std::string& name, engine::Vec3 position,
                           engine::GameObject* parent) {
    engine::GameObject& o = scene.createObject(name, parent);
    // The position is local: with a parent it counts from the parent, not from the world origin.
    o.transform().setLocalPosition(position);
    return o;
}

engine::GameObject& box(engine::Scene& scene, const std::string& name, engine::Vec3 position,
                        engine::Vec3 size, engine::GameObject* parent) {
    engine::GameObject& o = object(scene, name, position, parent);
    add<engine::BoxCollider>(o).size = size;
    return o;
}

engine::GameObject& route(engine::Scene& scene, const std::string& name, const std::vector<engine::Vec3>& points) {
    engine::GameObject& r = scene.createObject(name);
    // Markers are created in the order of the points and numbered from 0, as in "path marker 0".
    // Their points are relative to the route object.
    for (std::size_t i = 0; i < points.size(); ++i)
        object(scene, name + " marker " + std::to_string(i), points[i], &r);
    return r;
}

} // namespace game::testing
