#include "DrivingWorld.hpp"

#include "driving/DrivingComponents.hpp"
#include "engine/components/EngineComponents.hpp"
#include "engine/physics/Colliders.hpp"
#include "engine/physics/PhysicsComponents.hpp"
#include "engine/physics/PhysicsSystem.hpp"
#include "engine/platform/BuildSettings.hpp"
#include "engine/scene/SceneLoader.hpp"
#include "engine/toolkits/VehicleToolkit.hpp"
#include "shell/ShellComponents.hpp"

namespace game::testing {

std::unique_ptr<engine::Scene> CodeScene::build(engine::Engine& engine, int index) {
    auto scene = std::make_unique<engine::Scene>(engine, index, "test scene " + std::to_string(index));
    if (make) make(*scene);
    return scene;
}

DrivingWorld::DrivingWorld()
    : services(
          engine::BuildSettings::load(std::string(HC_SOURCE_DIR) + "/" + engine::BuildSettings::kShippedFile),
          log),
      engine(log, prefs, random, services) {
    engine.setSceneSource(&source);
    engine.addSceneSetup([](engine::Scene& s) { s.addSystem(std::make_unique<engine::PhysicsSystem>(s)); });
    engine::registerEngineComponents(registry);
    engine::registerPhysicsComponents(registry);
    registerDrivingComponents(registry);
    registerShellComponents(registry);
    engine::registerVehicleToolkit(registry);
    registry.resetToAppStart();
}

void DrivingWorld::load(std::function<void(engine::Scene&)> make, int index) {
    source.make = std::move(make);
    const engine::Status loaded = engine.loadSceneNow(index);
    if (!loaded) throw std::runtime_error("test scene failed to load: " + loaded.message());
}

void DrivingWorld::loadFile(const std::string& name, int index) {
    const std::string root = HC_SOURCE_DIR;
    fileSource.make = [this, root, name](engine::Engine& e, int i) {
        engine::SceneFiles files(root + "/scenes", registry);
        return files.buildFile(e, root + "/tests/driving/scenes/" + name, i);
    };
    engine.setSceneSource(&fileSource);
    const engine::Status loaded = engine.loadSceneNow(index);
    engine.setSceneSource(&source);
    if (!loaded) throw std::runtime_error("test scene " + name + " failed to load: " + loaded.message());
}

engine::GameObject& object(engine::Scene& scene, const std::string& name, engine::Vec3 position,
                           engine::GameObject* parent) {
    engine::GameObject& o = scene.createObject(name, parent);
    o.transform().setLocalPosition(position);
    return o;
}

engine::GameObject& box(engine::Scene& scene, const std::string& name, engine::Vec3 position,
                        engine::Vec3 size, engine::GameObject* parent) {
    engine::GameObject& o = object(scene, name, position, parent);
    add<engine::BoxCollider>(o).size = size;
    return o;
}

engine::GameObject& ground(engine::Scene& scene) {
    return box(scene, "Ground", {0, -0.5f, 0}, {4000, 1, 4000});
}

engine::Touch finger(int id, engine::Vec2 at, engine::TouchPhase phase) {
    engine::Touch t;
    t.fingerId = id;
    t.position = at;
    t.phase = phase;
    return t;
}

engine::InputFrame fingers(std::vector<engine::Touch> touches) {
    engine::InputFrame f;
    f.touches = std::move(touches);
    return f;
}

engine::InputFrame mouse(const Mouse& m) {
    engine::InputFrame f;
    f.mousePosition = m.at;
    f.mouseHeld = m.held;
    f.mousePressed = m.pressed;
    f.mouseReleased = m.released;
    return f;
}

} // namespace game::testing
