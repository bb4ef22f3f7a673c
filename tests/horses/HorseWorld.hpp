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

namespace game {
class GameDialogs;
}

// Horse-level scenes built in code, with physics and frames of 1/60 s, in a fresh run
// of the app whose adverts never fill (so every end dialog logs one line).
namespace game::horsetest {

inline constexpr float kFrame = 1.0f / 60.0f;                                  // s
inline constexpr const char* kEndDialogLine = "Interstitial is not ready yet"; // logged by every end dialog

class CodeScene : public engine::SceneSource {
  public:
    std::function<void(engine::Scene&)> make;
    std::unique_ptr<engine::Scene> build(engine::Engine& engine, int index) override;
};

struct HorseWorld {
    engine::Log log;
    engine::PreferenceStore prefs;
    engine::Random random{1};
    engine::PlatformServices services;
    engine::Engine engine;
    engine::ComponentRegistry registry;
    CodeScene source;

    HorseWorld();
    // Builds and activates scene `index`.
    void load(std::function<void(engine::Scene&)> make, int index);
    void frames(int n, engine::InputFrame input = {});
    void seconds(double s) { frames(static_cast<int>(s / kFrame + 0.5)); }
    engine::Scene& scene() { return *engine.scene(); }
    engine::GameObject& find(const std::string& path);
    long logCount(const std::string& line) const {
        return std::count(log.lines().begin(), log.lines().end(), line);
    }
    long endDialogs() const { return logCount(kEndDialogLine); }

    // Direct physics events, delivered in the next frame, which these run.
    void bump(engine::GameObject& receiver, engine::GameObject& other);
    void trigger(engine::GameObject& receiver, engine::GameObject& other);
};

// Adds a component before the scene is activated, as the scene loader does.
template <class T> T& add(engine::GameObject& o) {
    return static_cast<T&>(o.attachUnstarted(std::make_unique<T>()));
}

engine::GameObject& object(engine::Scene& scene, const std::string& name, bool active = true,
                           engine::GameObject* parent = nullptr);
// An object with a box collider of edge `size` at `position`.
engine::GameObject& box(engine::Scene& scene, const std::string& name, engine::Vec3 position,
                        float size = 1.0f, const std::string& tag = "Untagged", bool trigger = false);
// The object tagged "MainCamera" with the result dialogs, whose "success" and "failed"
// dialogs are hidden children.
engine::GameObject& mainCamera(engine::Scene& scene);

} // namespace game::horsetest
