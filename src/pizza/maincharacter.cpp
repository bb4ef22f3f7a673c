/*
 * Reacts to two trigger zones, told apart by object name. Entering the first swaps the walking
 * set-up for the driving one; entering the second halts the character in its idle clip and starts
 * lvlcomplete2, which waits, stops the game clock and opens the success dialog. lvlcomplete is a
 * shorter ending of the same form, started by no method here but registered by name in describe.
 */
#include "pizza/maincharacter.hpp"

#include "engine/core/Engine.hpp"
#include "engine/physics/Colliders.hpp"
#include "shell/GameDialogs.hpp"
#include "shell/SceneSteps.hpp"

namespace game {

void maincharacter::describe(engine::Schema<maincharacter>& s) {
    s.field("arrowmen", &maincharacter::arrowmen)
        .field("pizzalady", &maincharacter::pizzalady)
        .field("menupizaaheading", &maincharacter::menupizaaheading)
        .field("canvas", &maincharacter::canvas)
        .field("carcamera", &maincharacter::carcamera)
        .field("joystick", &maincharacter::joystick)
        .field("arrowcar", &maincharacter::arrowcar)
        .field("character", &maincharacter::character)
        .field("charactersit", &maincharacter::charactersit)
        .field("gas", &maincharacter::gas)
        .field("brake", &maincharacter::brake)
        .field("handbrake", &maincharacter::handbrake)
        .field("kkmh", &maincharacter::kkmh)
        .field("rpm", &maincharacter::rpm)
        .field("right", &maincharacter::right)
        .field("left", &maincharacter::left)
        .field("carcontrol", &maincharacter::carcontrol)
        .sequence("lvlcomplete2", &maincharacter::lvlcomplete2)
        .sequence("lvlcomplete", &maincharacter::lvlcomplete);
}

void maincharacter::onTriggerEnter(engine::Collider& other) {
    engine::GameObject& zone = other.gameObject();
    // The comparison is exact, so renaming a zone object in the scene cuts its link to this code.
    if (zone.name() == "Cubecollidecar") board(zone);
    if (zone.name() == "Parkingpizadelivery2") arrive();
}

void maincharacter::board(engine::GameObject& zone) {
    SceneSteps steps(*this, OnMissing::SkipStep);
    // The zone fires once.
    if (auto* box = zone.getComponent<engine::BoxCollider>()) box->setEnabled(false);
    steps.show(canvas);
    steps.show(carcamera);
    steps.hide(joystick);
    steps.show(charactersit);
    steps.show(arrowcar);
    // The five pads are image widgets and are switched on through setWidget, unlike the read-outs
    // and the control object, which are shown as whole objects.
    for (engine::GameObject* pad : {gas, brake, handbrake, right, left})
        steps.setWidget(pad, true);
    steps.show(kkmh);
    steps.show(rpm);
    steps.show(carcontrol);
    steps.hide(character);
}

void maincharacter::arrive() {
    SceneSteps steps(*this, OnMissing::SkipStep);
    steps.hide(joystick);
    steps.hide(arrowmen);
    // The clip is faded in on the object that carries this component, not on the character or
    // charactersit fields.
    steps.crossFade(&gameObject(), "idle");
    steps.show(pizzalady);
    startSequence("lvlcomplete2");
}

void maincharacter::success() {
    // The dialogs are looked up at the moment of success; when the lookup gives null, no dialog
    // opens.
    if (GameDialogs* dialogs = mainCameraDialogs(scene())) dialogs->Dia_Success();
}

engine::Sequence maincharacter::lvlcomplete2() {
    co_await engine::waitGameSeconds(10.2);
    // This has to follow the wait: the wait counts game seconds, and with a time scale of 0 they
    // no longer pass.
    engine().clock().setTimeScale(0.0f);
    success();
}

engine::Sequence maincharacter::lvlcomplete() {
    SceneSteps steps(*this, OnMissing::SkipStep);
    // Hidden ahead of the wait, so the heading goes at once and not 3 seconds later with the
    // dialog.
    steps.hide(menupizaaheading);
    co_await engine::waitGameSeconds(3.0);
    engine().clock().setTimeScale(0.0f);
    success();
}

} // namespace game
