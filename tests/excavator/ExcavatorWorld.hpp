#pragma once

#include "engine/core/Engine.hpp"
#include "engine/core/Schema.hpp"
#include "engine/platform/Log.hpp"
#include "engine/platform/PlatformServices.hpp"
#include "engine/platform/PreferenceStore.hpp"
#include "engine/platform/Random.hpp"
#include "engine/scene/ComponentRegistry.hpp"

#include <algorithm>
#include <functional>
#include <memory>
#include <string>

namespace engine {
class Camera;
}

// Scenes built in code, with physics, and taps the test makes itself.
namespace game::excavatortest {

inline constexpr float kFrame = 1.0f / 60.0f; // s

class CodeScene : public engine::SceneSource {
  public:
    std::function<void(engine::Scene&)> make;
    std::unique_ptr<engine::Scene> build(engine::Engine& engine, int index) override;
};

// A fresh run of the app: every class-wide field of the game at its app-start value.
struct ExcavatorWorld {
    engine::Log log;
    engine::PreferenceStore prefs;
    engine::Random random{1};
    engine::PlatformServices services;
    engine::Engine engine;
    engine::ComponentRegistry registry;
    CodeScene source;
    float dt = kFrame; // s, the frame time of every frame

    ExcavatorWorld();
    // Builds and activates scene `index`; later loads the scene asks for rebuild it.
    void load(std::function<void(engine::Scene&)> make, int index);
    void frame(engine::InputFrame input = {}) { engine.runFrame(dt, std::move(input)); }
    void frames(int n) {
        for (int i = 0; i < n; ++i)
            frame();
    }
    // The primary pointer goes down on a screen point in one frame and up in the next.
    void tapAt(engine::Vec2 point);
    // A tap on the screen point where `camera` sees the object.
    void tap(const engine::GameObject& o, const engine::Camera& camera);
    engine::Scene& scene() { return *engine.scene(); }
    long logCount(const std::string& line) const {
        return std::count(log.lines().begin(), log.lines().end(), line);
    }
};

// Adds a component before the scene is activated, as the scene loader does.
template <class T> T& add(engine::GameObject& o) {
    return static_cast<T&>(o.attachUnstarted(std::make_unique<T>()));
}

engine::GameObject& object(engine::Scene& scene, const std::string& name, engine::Vec3 position,
                           engine::GameObject* parent = nullptr);
// An object with a box collider, 1 m on each side unless told.
engine::GameObject& box(engine::Scene& scene, const std::string& name, engine::Vec3 position,
                        engine::Vec3 size = engine::Vec3(1.0f), engine::GameObject* parent = nullptr);
// A camera at the origin looking along +z, tagged "MainCamera" when asked.
engine::Camera& camera(engine::Scene& scene, const std::string& name, bool mainCamera);

} // namespace game::excavatortest
