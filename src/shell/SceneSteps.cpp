/*
 * Carries out chained scene steps and deals with those that lack their object or component. Steps
 * on an object go through step, which counts them and decides whether they run; a gap goes to
 * missing, which marks the run incomplete and logs it once per scene. The policy then decides
 * whether later steps still act.
 */
#include "shell/SceneSteps.hpp"

#include "engine/components/AnimationPlayer.hpp"
#include "engine/components/ImageWidget.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/Scene.hpp"
#include "engine/core/SceneSystem.hpp"
#include "engine/physics/RigidBody.hpp"
#include "engine/platform/Log.hpp"
#include "shell/GameDialogs.hpp"

#include <set>
#include <string>

namespace game {
namespace {

// The missing steps a scene has reported, so each is written once.
class ReportedSteps final : public engine::SceneSystem {
  public:
    bool firstTime(const std::string& line) { return lines_.insert(line).second; }

  private:
    std::set<std::string> lines_;
};

} // namespace

SceneSteps& SceneSteps::setActive(engine::GameObject* o, bool active, const char* what) {
    if (step(o, what)) o->setActive(active);
    return *this;
}

SceneSteps& SceneSteps::setWidget(engine::GameObject* o, bool on) {
    if (auto* widget = component<engine::ImageWidget>(o, "setWidget")) widget->on = on;
    return *this;
}

SceneSteps& SceneSteps::setKinematic(engine::GameObject* o, bool kinematic) {
    if (auto* body = component<engine::RigidBody>(o, "setKinematic")) body->setKinematic(kinematic);
    return *this;
}

SceneSteps& SceneSteps::crossFade(engine::GameObject* o, std::string_view clip) {
    if (auto* player = component<engine::AnimationPlayer>(o, "crossFade")) player->crossFade(clip);
    return *this;
}

SceneSteps& SceneSteps::placeAt(engine::GameObject* o, const engine::GameObject* marker) {
    if (!step(o, "placeAt")) return *this;
    // The target has passed its check by now, so an absent marker is reported under the same step
    // number.
    if (!marker) {
        missing("placeAt");
        return *this;
    }
    o->transform().setPositionAndRotation(marker->transform().position(), marker->transform().rotation());
    return *this;
}

bool SceneSteps::step(engine::GameObject* o, const char* what) {
    // Counted before the test, so skipped steps keep their place: in show(a).hide(nullptr).show(b)
    // the log names step 2, and show(b) is step 3 whether or not it runs.
    ++steps_;
    // Once an EndRun run has ended, later gaps are not reported.
    if (!going()) return false;
    if (!o) missing(what);
    return o != nullptr;
}

void SceneSteps::missing(const char* what) {
    // Under EndRun this makes going() false for the rest of the chain.
    complete_ = false;
    const std::string line =
        "Step " + std::to_string(steps_) + " (" + what + ") of " + owner_.type().name + " on \"" +
        owner_.gameObject().path() + "\" found nothing to act on: " +
        (policy_ == OnMissing::SkipStep ? "it is skipped" : "the steps after it are not taken");
    engine::Scene& scene = owner_.scene();
    auto* reported = scene.system<ReportedSteps>();
    if (!reported) {
        // Created on the first gap; the scene takes ownership, so the pointer is fetched again.
        scene.addSystem(std::make_unique<ReportedSteps>());
        reported = scene.system<ReportedSteps>();
    }
    if (reported->firstTime(line)) scene.engine().log().write(line);
}

GameDialogs* dialogsOn(engine::GameObject* holder) {
    return holder ? holder->getComponent<GameDialogs>() : nullptr;
}

GameDialogs* mainCameraDialogs(engine::Scene& scene) {
    return dialogsOn(scene.findWithTag("MainCamera"));
}

} // namespace game
