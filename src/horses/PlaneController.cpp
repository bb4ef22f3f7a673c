/*
 * Ends the level when the plane enters the landing zone. onTriggerEnter hides the zone and the
 * marker, makes the body kinematic and only then starts the closing sequence. A missing marker or
 * rigid body ends the run before that, so no dialog follows.
 */
#include "horses/PlaneController.hpp"

#include "engine/physics/Colliders.hpp"
#include "engine/physics/RigidBody.hpp"
#include "shell/GameDialogs.hpp"
#include "shell/SceneSteps.hpp"

namespace game {

void PlaneController::describe(engine::Schema<PlaneController>& s) {
    s.field("des", &PlaneController::des).sequence("showSuccessDailog", &PlaneController::showSuccessDailog);
}

void PlaneController::onTriggerEnter(engine::Collider& other) {
    if (other.gameObject().name() != "truckDesCube") return;
    SceneSteps(*this, OnMissing::EndRun)
        .hide(&other.gameObject())
        .hide(des)
        .then([this] {
            auto* body = gameObject().getComponent<engine::RigidBody>();
            if (!body) return false;
            // Kinematic bodies do not answer to forces or gravity, which holds the plane during
            // the wait.
            body->setKinematic(true);
            return true;
        })
        .then([this] {
            startSequence(&PlaneController::showSuccessDailog);
            return true;
        });
}

engine::Sequence PlaneController::showSuccessDailog() {
    co_await engine::waitGameSeconds(2.0);
    if (GameDialogs* dialogs = mainCameraDialogs(scene())) dialogs->Dia_Success();
}

} // namespace game
