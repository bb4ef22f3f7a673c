#pragma once

#include <utility>

namespace engine {
class GameObject;
class Scene;
} // namespace engine

namespace game {

class GameDialogs;

// The horse levels' handlers are runs of steps in a fixed order. A step whose scene
// reference is missing ends the run there: that is scene data in error, and the
// steps already taken stay done.
class StepRun {
  public:
    StepRun& show(engine::GameObject* o) { return setActive(o, true); }
    StepRun& hide(engine::GameObject* o) { return setActive(o, false); }
    // A step of its own; it returns false when what it needs is missing.
    template <class Step> StepRun& then(Step&& step) {
        if (going_) going_ = std::forward<Step>(step)();
        return *this;
    }
    // Every step ran.
    bool completed() const { return going_; }

  private:
    StepRun& setActive(engine::GameObject* o, bool active);
    bool going_ = true;
};

// The result dialogs on the object tagged "MainCamera", or none.
GameDialogs* mainCameraDialogs(engine::Scene& scene);

} // namespace game
