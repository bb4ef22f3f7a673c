/*
 * Casts one ray per update and turns what it meets into a win, a crash or nothing. A goal hit
 * hides the two markers and then starts LevelComplete; a tag that is neither the goal's nor the
 * ground's starts LevelFailed. Both sequences wait in game time, so their waits have to come
 * before the time scale goes to 0.
 */
#include "horses/AeroplaneProbe.hpp"

#include "engine/core/Engine.hpp"
#include "engine/platform/Log.hpp"
#include "shell/GameDialogs.hpp"
#include "shell/SceneSteps.hpp"

namespace game {

namespace {
constexpr std::string_view kGoalTag = "lvlcmplt";
constexpr std::string_view kGroundTag = "ground";
} // namespace

void AeroplaneProbe::update() {
    const engine::Transform& t = transform();
    const engine::Vec3 along = design_.axis == ProbeDesign::Axis::Forward ? t.forward() : t.up();
    // The offset keeps to the world axes; it does not turn with the plane.
    const engine::Vec3 origin = t.position() + frontoffSets;
    if (!engine::raycast(scene(), origin, glm::normalize(along), hit, kProbeLength)) return;
    const engine::GameObject* met = hit.gameObject();
    const std::string tag = met->tag();
    const std::string name = met->name();
    engine::Log& log = engine().log();
    log.write("My DST" + tag);
    log.write("My Fail" + name);
    if (tag == kGoalTag) {
        // A missing destination or arrow ends the run, and the win sequence is then not started.
        const bool shown = SceneSteps(*this, OnMissing::EndRun).hide(destination).hide(arrow).completed();
        if (!shown) return;
        startSequence(&AeroplaneProbe::LevelComplete);
    }
    if (tag != kGoalTag && tag != kGroundTag) {
        log.write(name);
        startSequence(&AeroplaneProbe::LevelFailed);
    }
}

engine::Sequence AeroplaneProbe::LevelComplete() {
    co_await engine::waitGameSeconds(design_.successWait);
    if (design_.stopClockOnSuccess) engine().clock().setTimeScale(0.0f);
    if (GameDialogs* dialogs = mainCameraDialogs(scene())) dialogs->Dia_Success();
}

engine::Sequence AeroplaneProbe::LevelFailed() {
    co_await engine::waitGameSeconds(0.1);
    // References are checked after the wait, as they may have changed meanwhile. A missing one
    // ends the sequence here, before the clock stop and the dialog.
    if (!arrow) co_return;
    arrow->setActive(false);
    if (!blast || !blastpos) co_return;
    const engine::Transform& at = blastpos->transform();
    blastclone = &scene().instantiate(*blast, at.position(), at.rotation());
    co_await engine::waitGameSeconds(1.0);
    if (design_.destroyPlaneOnCrash) {
        if (!plane) co_return;
        scene().destroy(*plane);
    }
    engine().clock().setTimeScale(0.0f);
    if (GameDialogs* dialogs = mainCameraDialogs(scene())) dialogs->Dia_Failed();
}

} // namespace game
