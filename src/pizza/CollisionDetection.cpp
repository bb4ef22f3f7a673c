/*
 * Ends a walking level on contact: touching the goal named "destination" pays the reward and wins,
 * touching a "fail" tag loses. awake clears the class-wide val and reward sets it, so further
 * contacts with the goal do not pay again. Both endings open a dialog through the main camera, set
 * the time scale to zero and hide the controls.
 */
#include "pizza/CollisionDetection.hpp"

#include "engine/components/TextLabel.hpp"
#include "engine/core/Engine.hpp"
#include "engine/platform/Log.hpp"
#include "engine/platform/PreferenceStore.hpp"
#include "shell/GameDialogs.hpp"
#include "shell/SceneSteps.hpp"

#include <string>

namespace game {

bool CollisionDetection::val = false;

namespace {
constexpr int kReward = 100;
} // namespace

void CollisionDetection::describe(engine::Schema<CollisionDetection>& s) {
    s.field("controls", &CollisionDetection::controls)
        .field("playerCube", &CollisionDetection::playerCube)
        .field("tmCash", &CollisionDetection::tmCash)
        .classField("val", &CollisionDetection::val, false);
}

void CollisionDetection::awake() {
    SceneSteps steps(*this, OnMissing::SkipStep);
    // val is static and outlives the component, so a true left by an earlier level would keep the
    // goal from paying.
    val = false;
    steps.hide(playerCube);
}

void CollisionDetection::onControllerColliderHit(const engine::ControllerColliderHit& hit) {
    SceneSteps steps(*this, OnMissing::SkipStep);
    if (!hit.gameObject) return;
    const std::string& name = hit.gameObject->name();
    engine().log().write(name);
    if (name == "destination") {
        engine().log().write(name);
        if (!val) reward();
    }
    if (hit.gameObject->tag() == "fail") {
        if (GameDialogs* dialogs = mainCameraDialogs(scene())) dialogs->Dia_Failed();
        engine().clock().setTimeScale(0.0f);
        steps.hide(controls);
    }
}

void CollisionDetection::reward() {
    SceneSteps steps(*this, OnMissing::SkipStep);
    engine::PreferenceStore& prefs = engine().prefs();
    // The sum is stored first and the label then reads it back: a saved 250 becomes 350 in both.
    prefs.setInt("myCash", prefs.getInt("myCash") + kReward);
    if (tmCash) tmCash->text = std::to_string(prefs.getInt("myCash"));
    val = true;
    engine().clock().setTimeScale(0.0f);
    if (GameDialogs* dialogs = mainCameraDialogs(scene())) dialogs->Dia_Success();
    steps.hide(controls);
}

} // namespace game
