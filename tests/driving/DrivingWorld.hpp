#pragma once

#include "GameWorld.hpp"
#include "support/Taps.hpp"

#include <vector>

// Driving scenes are level scenes, some loaded from files, with input the test writes itself.
namespace game::testing {

class FileScene : public engine::SceneSource {
  public:
    std::function<std::unique_ptr<engine::Scene>(engine::Engine&, int)> make;
    std::unique_ptr<engine::Scene> build(engine::Engine& engine, int index) override {
        return make(engine, index);
    }
};

struct DrivingWorld : GameWorld {
    FileScene fileSource;

    // Builds and activates a scene (index 16 unless told: a level scene).
    void load(std::function<void(engine::Scene&)> make, int index = 16) { GameWorld::load(std::move(make), index); }
    // Loads a scene file of tests/driving/scenes whose prefabs come from the game's scenes/prefabs.
    void loadFile(const std::string& name, int index = 16);
};

// A static floor, its top at y = 0.
engine::GameObject& ground(engine::Scene& scene);

using support::finger;
using support::fingers;
struct Mouse {
    engine::Vec2 at{0.0f};
    bool held = false;
    bool pressed = false;
    bool released = false;
};
engine::InputFrame mouse(const Mouse& m);

} // namespace game::testing
