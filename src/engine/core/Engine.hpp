#pragma once

#include "engine/core/Clock.hpp"
#include "engine/core/Scene.hpp"
#include "engine/core/Status.hpp"
#include "engine/gui/ImmediateGui.hpp"
#include "engine/input/Input.hpp"
#include "engine/input/Platform.hpp"

#include <functional>
#include <memory>
#include <optional>

namespace engine {

class Log;
class PreferenceStore;
class Random;
class PlatformServices;
namespace assets {
class Catalog;
}

// Builds the scene with a given index (from scene files, or in code for tests).
// Objects and components are created and bound, but no hook has run yet.
class SceneSource {
public:
    virtual ~SceneSource() = default;
    virtual std::unique_ptr<Scene> build(Engine& engine, int index) = 0; // throws std::runtime_error naming what failed
};

// Draws a frame after the game's components have run: a window's presenter, or the headless one that
// builds the same draw list and sound with nothing to show them on.
class FramePresenter {
public:
    virtual ~FramePresenter() = default;
    virtual void present(Scene& scene) = 0;
};

// Everything a run of the game shares: clock, input, store, log, random numbers,
// platform services, and the scene loaded now. Components reach it through their scene.
class Engine {
public:
    // The services stay owned by the caller and must outlive the engine.
    Engine(Log& log, PreferenceStore& prefs, Random& random, PlatformServices& services);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    Clock& clock() { return clock_; }
    const Clock& clock() const { return clock_; }
    Input& input() { return input_; }
    Log& log() { return log_; }
    PreferenceStore& prefs() { return prefs_; }
    Random& random() { return random_; }
    PlatformServices& services() { return services_; }
    // The named pictures, sounds, clips and models of this run; the game adds its own at start-up.
    assets::Catalog& assets() { return *assets_; }
    const assets::Catalog& assets() const { return *assets_; }
    // What components draw from their GUI hook this frame.
    gui::ImmediateGui& gui() { return gui_; }

    Platform platform() const { return platform_; }
    void setPlatform(Platform p) { platform_ = p; }
    int screenWidth() const { return screenWidth_; }
    int screenHeight() const { return screenHeight_; }
    void setScreenSize(int width, int height);

    // Player's size factor for on-screen widgets (1 to 2).
    float uiScale() const { return uiScale_; }
    void setUiScale(float s) { uiScale_ = s; }

    // Master volume of every sound (the listener's gain).
    float listenerVolume() const { return listenerVolume_; }
    void setListenerVolume(float v) { listenerVolume_ = v; }

    void setSceneSource(SceneSource* source) { sceneSource_ = source; }
    void setPresenter(FramePresenter* presenter) { presenter_ = presenter; }
    // Runs for every scene before it is activated, to give it its systems (physics).
    void addSceneSetup(std::function<void(Scene&)> setup) { sceneSetups_.push_back(std::move(setup)); }
    // Runs at the start of every frame, after input is sampled (advert timers and the like).
    void addFrameHook(std::function<void()> hook) { frameHooks_.push_back(std::move(hook)); }

    Scene* scene() { return scene_.get(); }
    int sceneIndex() const { return scene_ ? scene_->index() : -1; }
    // Takes effect at the end of the current frame; a later request in the same frame wins.
    void requestSceneLoad(int index) { pendingLoad_ = index; }
    // Loads at once: the old scene is destroyed, then the new one created. On a load
    // error the old scene stays and the error names the file, object and field.
    Status loadSceneNow(int index);
    void unloadScene();

    // One frame: input, fixed physics steps, updates, sequences, drawing and GUI,
    // then destroys and the requested scene load.
    void runFrame(float unscaledDeltaTime, InputFrame input);

private:
    Clock clock_;
    Input input_;
    gui::ImmediateGui gui_;
    Log& log_;
    PreferenceStore& prefs_;
    Random& random_;
    PlatformServices& services_;
    std::unique_ptr<assets::Catalog> assets_;
    Platform platform_ = Platform::Linux;
    int screenWidth_ = 800;
    int screenHeight_ = 480;
    float listenerVolume_ = 1.0f;
    float uiScale_ = 1.0f;
    SceneSource* sceneSource_ = nullptr;
    FramePresenter* presenter_ = nullptr;
    std::vector<std::function<void(Scene&)>> sceneSetups_;
    std::vector<std::function<void()>> frameHooks_;
    std::unique_ptr<Scene> scene_;
    std::optional<int> pendingLoad_;
};

} // namespace engine
