/*
 * Owns the running scene and drives it through each frame. runFrame advances the clock, sets the
 * input, runs the frame hooks and then the scene's phases in a fixed order; a scene change waiting
 * in pendingLoad_ is made once those are over, by loadSceneNow.
 */
#include "engine/core/Engine.hpp"

#include "engine/assets/Catalog.hpp"
#include "engine/platform/Log.hpp"

#include <stdexcept>

namespace engine {

Engine::Engine(Log& log, PreferenceStore& prefs, Random& random, PlatformServices& services)
    : log_(log), prefs_(prefs), random_(random), services_(services),
      assets_(std::make_unique<assets::Catalog>()) {}

Engine::~Engine() { unloadScene(); }

void Engine::setScreenSize(int width, int height) {
    // A minimised window can report 0; keep the game's divisions finite.
    screenWidth_ = width > 0 ? width : 1;
    screenHeight_ = height > 0 ? height : 1;
}

void Engine::unloadScene() { scene_.reset(); }

Status Engine::loadSceneNow(int index) {
    // Cleared first, so a failed load is not retried every frame and a load requested while this
    // one runs is kept.
    pendingLoad_.reset();
    if (!sceneSource_) return Status::failure("no scene source to load scene " + std::to_string(index) + " from");
    std::unique_ptr<Scene> next;
    try {
        // Built while the old scene still stands, so a failure leaves that one in place.
        next = sceneSource_->build(*this, index);
    } catch (const std::exception& e) {
        log_.write(std::string("Scene ") + std::to_string(index) + " failed to load: " + e.what());
        return Status::failure(e.what());
    }
    // The old scene goes first, so its components are gone before the new ones are created.
    scene_.reset();
    scene_ = std::move(next);
    for (const auto& setup : sceneSetups_) setup(*scene_);
    // Set before activate, so timeSinceLevelLoad() starts from 0 for the scene's first hooks.
    clock_.levelLoaded();
    scene_->activate();
    return Status::success();
}

void Engine::runFrame(float unscaledDeltaTime, InputFrame input) {
    const int fixedSteps = clock_.beginFrame(unscaledDeltaTime);
    input_.setFrame(std::move(input));
    for (const auto& hook : frameHooks_) hook();
    if (Scene* s = scene_.get()) {
        s->runStarts();
        s->runFrameStart();
        for (int i = 0; i < fixedSteps; ++i) s->runFixedStep(Clock::kFixedDeltaTime);
        s->runAfterFixedSteps();
        s->runUpdates();
        s->runSequences();
        s->runGUI();
        if (presenter_) presenter_->present(*s);
        s->flushDestroyed();
    }
    // Comes last because a successful load destroys the scene that s points to.
    if (pendingLoad_) loadSceneNow(*pendingLoad_);
}

} // namespace engine
