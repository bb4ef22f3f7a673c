#include "ExcavatorWorld.hpp"

#include "driving/DrivingComponents.hpp"
#include "engine/components/Camera.hpp"
#include "engine/physics/Colliders.hpp"
#include "engine/physics/PhysicsSystem.hpp"
#include "engine/platform/BuildSettings.hpp"
#include "excavator/ExcavatorComponents.hpp"
#include "shell/ShellComponents.hpp"

#include <stdexcept>

namespace game::excavatortest {

std::unique_ptr<engine::Scene> CodeScene::build(engine::Engine& engine, int index) {
    auto scene = std::make_unique<engine::Scene>(engine, index, "test scene " + std::to_string(index));
    if (make) make(*scene);
    return scene;
}

ExcavatorWorld::ExcavatorWorld()
    : services(
          engine::BuildSettings::load(std::string(HC_SOURCE_DIR) + "/" + engine::BuildSettings::kShippedFile),
          log),
      engine(log, prefs, random, services) {
    engine.setSceneSource(&source);
    engine.addSceneSetup([](engine::Scene& s) { s.addSystem(std::make_unique<engine::PhysicsSystem>(s)); });
    registerExcavatorComponents(registry);
    registerDrivingComponents(registry);
    registerShellComponents(registry);
    registry.resetToAppStart();
}

void ExcavatorWorld::load(std::function<void(engine::Scene&)> make, int index) {
    source.make = std::move(make);
    const engine::Status loaded = engine.loadSceneNow(index);
    if (!loaded) throw std::runtime_error("test scene failed to load: " + loaded.message());
}

void ExcavatorWorld::tapAt(engine::Vec2 point) {
    engine::InputFrame down;
    down.mousePosition = point;
    down.mouseHeld = true;
    down.mousePressed = true;
    frame(down);
    engine::InputFrame up;
    up.mousePosition = point;
    up.mouseReleased = true;
    frame(up);
}

void ExcavatorWorld::tap(const engine::GameObject& o, const engine::Camera& cam) {
    const engine::Vec3 s = cam.worldToScreenPoint(o.transform().position());
    tapAt({s.x, s.y});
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

engine::Camera& camera(engine::Scene& scene, const std::string& name, bool mainCamera) {
    engine::GameObject& o = object(scene, name, {0, 0, 0});
    if (mainCamera) o.setTag("MainCamera");
    return add<engine::Camera>(o);
}

} // namespace game::excavatortest
