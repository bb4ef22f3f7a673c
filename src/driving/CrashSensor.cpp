/*
 * Turns a ray hit into a crash in up to three stages. update filters the hit and freezes the
 * vehicle, Dead swaps in the wreck, and kinds that fail the level go on to Dai_Fail, a sequence
 * that finishes in a later frame. kind_ sets the ray and the outcome.
 */
#include "driving/CrashSensor.hpp"

#include "engine/core/Engine.hpp"
#include "engine/physics/RigidBody.hpp"
#include "engine/platform/Log.hpp"
#include "engine/platform/Random.hpp"
#include "shell/GameDialogs.hpp"

namespace game {

namespace {
void hideChild(engine::GameObject& o, std::size_t index) {
    if (engine::GameObject* c = o.child(index)) c->setActive(false);
}
} // namespace

void CrashSensor::update() {
    // The ray turns with the node but the offset does not: yawed 90 degrees, a local z ray points
    // along world x while a z offset still shifts along world z.
    const engine::Vec3 direction = transform().rotation() * kind_.direction;
    const engine::Vec3 origin = transform().position() + frontoffSets;
    if (!engine::raycast(scene(), origin, direction, hit, kind_.rayLength)) return;
    if (!hit.gameObject()->compareTag("crash")) return;
    if (fighter)
        if (auto* body = fighter->getComponent<engine::RigidBody>()) body->setKinematic(true);
    if (!kind_.failsLevel) {
        engine().log().write("ho gay.....");
        Dead();
        return;
    }
    Dead();
    startSequence("Dai_Fail");
}

void CrashSensor::Dead() {
    if (Effect && fighter) {
        const engine::Transform& at = fighter->transform();
        engine::GameObject& wreck = scene().instantiate(*Effect, at.position(), at.rotation());
        auto* from = fighter->getComponent<engine::RigidBody>();
        auto* to = wreck.getComponent<engine::RigidBody>();
        if (from && to) {
            to->setVelocity(from->velocity());
            engine::Random& random = engine().random();
            const engine::Vec3 tumble = engine::eulerFromQuat(random.rotationUniform());
            to->addTorque(tumble * static_cast<float>(random.range(100, 2000)));
        }
    }
    // Reached without an Effect too, so the parts are hidden even when no wreck is spawned.
    if (!fighter) return;
    hideChild(*fighter, 2);
    hideChild(*fighter, 3);
}

engine::Sequence CrashSensor::Dai_Fail() {
    // The wait counts game time, so it must come before the time scale drops to zero, or it would
    // not end.
    co_await engine::waitGameSeconds(1.0);
    engine().clock().setTimeScale(0.0f);
    engine::GameObject* mainCamera = scene().findWithTag("MainCamera");
    if (auto* dialogs = mainCamera ? mainCamera->getComponent<GameDialogs>() : nullptr) dialogs->Dia_Failed();
}

} // namespace game
