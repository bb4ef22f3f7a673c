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

// Scenes built in code, with physics and frames of 1/60 s, in a fresh run of the app.
namespace game::testing {

inline constexpr float kFrame = 1.0f / 60.0f; // s

class CodeScene : public engine::SceneSource {
public:
    std::function<void(engine::Scene&)> make;
    std::unique_ptr<engine::Scene> build(engine::Engine& engine, int index) override;
};

struct PizzaWorld {
    engine::Log log;
    engine::PreferenceStore prefs;
    engine::Random random{1};
    engine::PlatformServices services;
    engine::Engine engine;
    engine::ComponentRegistry registry;
    CodeScene source;

    PizzaWorld();
    // Builds and activates scene `index`.
    void load(std::function<void(engine::Scene&)> make, int index);
    void frames(int n, engine::InputFrame input = {});
    void seconds(double s) { frames(static_cast<int>(s / kFrame + 0.5)); }
    // Runs frames until `done` holds; returns the seconds that took, or -1 after `limit` seconds.
    double secondsUntil(const std::function<bool()>& done, double limit);
    engine::Scene& scene() { return *engine.scene(); }
    long logCount(const std::string& line) const { return std::count(log.lines().begin(), log.lines().end(), line); }

    // Direct physics events, delivered in the next frame (which this runs).
    void contact(engine::GameObject& receiver, engine::GameObject& other);
    void bump(engine::GameObject& receiver, engine::GameObject& other);
    void trigger(engine::GameObject& receiver, engine::GameObject& other);
};

// Adds a component before the scene is activated, as the scene loader does.
template <class T> T& add(engine::GameObject& o) { return static_cast<T&>(o.attachUnstarted(std::make_unique<T>())); }

engine::GameObject& object(engine::Scene& scene, const std::string& name, const std::string& tag = "Untagged",
                           bool active = true, engine::GameObject* parent = nullptr);
// An object with a box collider (a trigger when told).
engine::GameObject& box(engine::Scene& scene, const std::string& name, const std::string& tag = "Untagged",
                        bool active = true, bool trigger = false);
// A route of markers, the children of the returned object, at the given points.
engine::GameObject& route(engine::Scene& scene, const std::string& name, const std::vector<engine::Vec3>& points);

} // namespace game::testing
