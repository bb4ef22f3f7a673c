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
#include <vector>

// Scenes built in code, with physics, frames of 1/60 s and input the test writes itself.
namespace game::testing {

inline constexpr float kFrame = 1.0f / 60.0f; // s

class CodeScene : public engine::SceneSource {
  public:
    std::function<void(engine::Scene&)> make;
    std::unique_ptr<engine::Scene> build(engine::Engine& engine, int index) override;
};

// A fresh run of the app: every class-wide field of the game at its app-start value.
class FileScene : public engine::SceneSource {
  public:
    std::function<std::unique_ptr<engine::Scene>(engine::Engine&, int)> make;
    std::unique_ptr<engine::Scene> build(engine::Engine& engine, int index) override {
        return make(engine, index);
    }
};

struct DrivingWorld {
    engine::Log log;
    engine::PreferenceStore prefs;
    engine::Random random{1};
    engine::PlatformServices services;
    engine::Engine engine;
    engine::ComponentRegistry registry;
    CodeScene source;
    FileScene fileSource;

    DrivingWorld();
    // Builds and activates a scene (index 16 unless told: a level scene).
    void load(std::function<void(engine::Scene&)> make, int index = 16);
    // Loads a scene file of tests/driving/scenes whose prefabs come from the game's scenes/prefabs.
    void loadFile(const std::string& name, int index = 16);
    void frame(engine::InputFrame input = {}, float dt = kFrame) { engine.runFrame(dt, std::move(input)); }
    void frames(int n, const engine::InputFrame& input = {}) {
        for (int i = 0; i < n; ++i)
            frame(input);
    }
    void seconds(float s, const engine::InputFrame& input = {}) {
        frames(static_cast<int>(s / kFrame + 0.5f), input);
    }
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
// A static box collider.
engine::GameObject& box(engine::Scene& scene, const std::string& name, engine::Vec3 position,
                        engine::Vec3 size, engine::GameObject* parent = nullptr);
// A static floor, its top at y = 0.
engine::GameObject& ground(engine::Scene& scene);

engine::Touch finger(int id, engine::Vec2 at, engine::TouchPhase phase);
engine::InputFrame fingers(std::vector<engine::Touch> touches);
struct Mouse {
    engine::Vec2 at{0.0f};
    bool held = false;
    bool pressed = false;
    bool released = false;
};
engine::InputFrame mouse(const Mouse& m);

} // namespace game::testing
