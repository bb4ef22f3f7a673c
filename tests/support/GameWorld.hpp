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

// Scenes built in code, with the game's physics and UI, frames of 1/60 s unless told, in a
// fresh run of the app: every class-wide field of the game at its app-start value.
namespace game::testing {

inline constexpr float kFrame = 1.0f / 60.0f; // s

class CodeScene : public engine::SceneSource {
  public:
    std::function<void(engine::Scene&)> make;
    std::unique_ptr<engine::Scene> build(engine::Engine& engine, int index) override;
};

struct GameWorld {
    engine::Log log;
    engine::PreferenceStore prefs;
    engine::Random random{1};
    engine::PlatformServices services;
    engine::Engine engine;
    engine::ComponentRegistry registry;
    CodeScene source;
    float dt = kFrame; // s, the frame time of frame() and frames()

    GameWorld();
    // Builds and activates scene `index`; later loads the scene asks for rebuild it.
    void load(std::function<void(engine::Scene&)> make, int index);
    void frame(engine::InputFrame input = {}) { engine.runFrame(dt, std::move(input)); }
    void frame(engine::InputFrame input, float frameTime) { engine.runFrame(frameTime, std::move(input)); }
    void frames(int n, const engine::InputFrame& input = {}) {
        for (int i = 0; i < n; ++i)
            frame(input);
    }
    void seconds(double s, const engine::InputFrame& input = {}) {
        frames(static_cast<int>(s / kFrame + 0.5), input);
    }
    // Runs frames until `done` holds; returns the seconds that took, or -1 after `limit` seconds.
    double secondsUntil(const std::function<bool()>& done, double limit);
    engine::Scene& scene() { return *engine.scene(); }
    long logCount(const std::string& line) const {
        return std::count(log.lines().begin(), log.lines().end(), line);
    }

    // Direct physics events, delivered in the next frame, which these run.
    void contact(engine::GameObject& receiver, engine::GameObject& other);
    void bump(engine::GameObject& receiver, engine::GameObject& other);
    void trigger(engine::GameObject& receiver, engine::GameObject& other);
};

// Adds a component before the scene is activated, as the scene loader does.
template <class T> T& add(engine::GameObject& o) {
    return static_cast<T&>(o.attachUnstarted(std::make_unique<T>()));
}

engine::GameObject& object(engine::Scene& scene, const std::string& name, engine::Vec3 position,
                           engine::GameObject* parent = nullptr);
// A static box collider, 1 m on each side unless told.
engine::GameObject& box(engine::Scene& scene, const std::string& name, engine::Vec3 position,
                        engine::Vec3 size = engine::Vec3(1.0f), engine::GameObject* parent = nullptr);
// A route of markers, the children of the returned object, at the given points.
engine::GameObject& route(engine::Scene& scene, const std::string& name, const std::vector<engine::Vec3>& points);

} // namespace game::testing
