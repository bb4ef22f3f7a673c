#include "pizza/maincharacter.hpp"

#include "engine/core/Engine.hpp"
#include "engine/physics/Colliders.hpp"
#include "pizza/SceneSteps.hpp"
#include "shell/GameDialogs.hpp"

namespace game {

using namespace steps;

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
    if (zone.name() == "Cubecollidecar") board(zone);
    if (zone.name() == "Parkingpizadelivery2") arrive();
}

void maincharacter::board(engine::GameObject& zone) {
    // The zone fires once.
    if (auto* box = zone.getComponent<engine::BoxCollider>()) box->setEnabled(false);
    show(canvas);
    show(carcamera);
    hide(joystick);
    show(charactersit);
    show(arrowcar);
    for (engine::GameObject* pad : {gas, brake, handbrake, right, left}) setWidget(pad, true);
    show(kkmh);
    show(rpm);
    show(carcontrol);
    hide(character);
}

void maincharacter::arrive() {
    hide(joystick);
    hide(arrowmen);
    crossFade(&gameObject(), "idle");
    show(pizzalady);
    startSequence("lvlcomplete2");
}

void maincharacter::success() {
    if (GameDialogs* dialogs = mainCameraDialogs(scene())) dialogs->Dia_Success();
}

engine::Sequence maincharacter::lvlcomplete2() {
    co_await engine::waitGameSeconds(10.2);
    engine().clock().setTimeScale(0.0f);
    success();
}

engine::Sequence maincharacter::lvlcomplete() {
    hide(menupizaaheading);
    co_await engine::waitGameSeconds(3.0);
    engine().clock().setTimeScale(0.0f);
    success();
}

} // namespace game
