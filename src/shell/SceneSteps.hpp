#pragma once

#include "engine/core/GameObject.hpp"

#include <string_view>
#include <utility>

namespace engine {
class Component;
class Scene;
} // namespace engine

namespace game {

class GameDialogs;

// What a run of scene steps does when a step's scene reference is empty, or its object lacks the
// component the step needs: that is scene data in error, written to the log the first time it is met
// in a scene.
enum class OnMissing {
    SkipStep, // only that step is skipped, the others still run (the pizza levels' handlers)
    EndRun,   // the run ends there and the steps already taken stay done (the horse levels')
};

// The small scene steps the game's handlers are written in, in the order they are called:
//
//     SceneSteps(*this, OnMissing::EndRun).hide(from.arrow).show(to.arrow).then([&] { ... });
class SceneSteps {
  public:
    SceneSteps(const engine::Component& owner, OnMissing policy) : owner_(owner), policy_(policy) {}

    SceneSteps& show(engine::GameObject* o) { return setActive(o, true, "show"); }
    SceneSteps& hide(engine::GameObject* o) { return setActive(o, false, "hide"); }
    // Switches the object's image widget on or off; the object itself stays active.
    SceneSteps& setWidget(engine::GameObject* o, bool on);
    // Enables or disables the object's component C (a path follower, a camera); the object stays active.
    template <class C> SceneSteps& enable(engine::GameObject* o, bool enabled) {
        if (C* c = component<C>(o, "enable")) c->setEnabled(enabled);
        return *this;
    }
    SceneSteps& setKinematic(engine::GameObject* o, bool kinematic);
    // A cross-fade of the object's animation player to a clip.
    SceneSteps& crossFade(engine::GameObject* o, std::string_view clip);
    // Puts `o` at the world position and rotation of `marker`.
    SceneSteps& placeAt(engine::GameObject* o, const engine::GameObject* marker);
    // A step of the handler's own; it returns false when what it needs is missing.
    template <class Step> SceneSteps& then(Step&& step) {
        ++steps_;
        if (going() && !std::forward<Step>(step)()) missing("step");
        return *this;
    }

    // No step met a missing reference.
    bool completed() const { return complete_; }

  private:
    SceneSteps& setActive(engine::GameObject* o, bool active, const char* what);
    // Whether the step is to run on `o`: the run still goes and `o` is there.
    bool step(engine::GameObject* o, const char* what);
    // The component C of `o` when the step is to run on it.
    template <class C> C* component(engine::GameObject* o, const char* what) {
        if (!step(o, what)) return nullptr;
        C* c = o->getComponent<C>();
        if (!c) missing(what);
        return c;
    }
    bool going() const { return complete_ || policy_ == OnMissing::SkipStep; }
    void missing(const char* what);

    const engine::Component& owner_;
    OnMissing policy_;
    int steps_ = 0; // taken or skipped so far, for the log line
    bool complete_ = true;
};

// The result dialogs on an object (the main camera field of a component), or none.
GameDialogs* dialogsOn(engine::GameObject* holder);
// The result dialogs on the object tagged "MainCamera", or none.
GameDialogs* mainCameraDialogs(engine::Scene& scene);

} // namespace game
