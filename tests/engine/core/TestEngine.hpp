/*
 * Lets a test make a scene from a function and step the engine by hand. load hands the function to
 * the CodeSceneSource, whose build runs it on a new scene when the engine asks for one; frames and
 * seconds then run frames with empty input.
 */
#pragma once

#include "engine/core/Engine.hpp"
#include "engine/platform/Log.hpp"
#include "engine/platform/PlatformServices.hpp"
#include "engine/platform/PreferenceStore.hpp"
#include "engine/platform/Random.hpp"

#include <functional>
#include <memory>

namespace engine::testing {

// Builds scenes in code: scene N is whatever the function for N makes.
class CodeSceneSource : public SceneSource {
public:
    std::function<void(Scene&)> make;
    std::unique_ptr<Scene> build(Engine& engine, int index) override {
        auto scene = std::make_unique<Scene>(engine, index, "scene " + std::to_string(index));
        if (make) make(*scene);
        return scene;
    }
};

// An engine with in-memory services and frames of 1/60 s.
struct TestEngine {
    Log log;
    PreferenceStore prefs;
    Random random{1};
    PlatformServices services{BuildSettings::load(std::string(HC_SOURCE_DIR) + "/" + BuildSettings::kShippedFile), log};
    // Declared after the four services it is given, so they are built before it and destroyed
    // after it.
    Engine engine{log, prefs, random, services};
    CodeSceneSource source;

    TestEngine() { engine.setSceneSource(&source); }
    void load(std::function<void(Scene&)> make, int index = 3) {
        source.make = std::move(make);
        engine.loadSceneNow(index);
    }
    void frames(int n, float dt = 1.0f / 60.0f) {
        for (int i = 0; i < n; ++i) engine.runFrame(dt, {});
    }
    // Rounds to the nearest frame count: without the + 0.5, a quotient of 29.99 would be cut to 29
    // frames.
    void seconds(double s, float dt = 1.0f / 60.0f) { frames(static_cast<int>(s / dt + 0.5), dt); }
    Scene& scene() { return *engine.scene(); }
};

} // namespace engine::testing
