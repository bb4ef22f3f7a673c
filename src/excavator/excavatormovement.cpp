/*
 * Runs one digging cycle per tap on the lever, split between a swing that advances per frame and a
 * sequence that waits for the clip's length. tap() locks the lever, flips status, plays the clip,
 * counts the load and starts SwitchVehicle(). swing() reads status to turn the body out and back,
 * and updates the sand objects when the out-swing ends. SwitchVehicle() then unlocks the lever and
 * compares Counter with howManyTimesPick, to prompt for another load or hand over to the dumper.
 */
#include "excavator/excavatormovement.hpp"

#include "compat/charconv.hpp"
#include "driving/VehicleController.hpp"
#include "engine/components/AnimationPlayer.hpp"
#include "engine/components/Camera.hpp"
#include "engine/components/SpriteRenderer.hpp"
#include "engine/core/Engine.hpp"
#include "engine/platform/Log.hpp"

#include <algorithm>
#include <string>

namespace game {

namespace {
// The turn per frame itself grows by this step, so the body speeds up on the way out and slows
// down on the way back. From 0 to just past kSwingEnd takes about 139 frames, some 2.3 seconds at
// 60 frames per second; a different frame rate changes the duration.
constexpr float kSwingStep = 0.005f; // degrees per frame added to (or taken from) the turn
constexpr float kSwingTop = 0.7f;    // the out-swing runs while the turn is at most this
constexpr float kSwingEnd = 0.69f;   // and ends once it passes this
constexpr float kPileRise = 0.5f;    // height scale the dumper's pile gains per load from the second

// Seven significant digits, as the game's float log lines read ("0.6949995").
std::string floatText(float v) {
    return compat::formatGeneral(v, 7);
}

void showSprite(engine::GameObject& o, const engine::Sprite& sprite) {
    if (auto* r = o.getComponent<engine::SpriteRenderer>()) r->sprite = sprite;
}
} // namespace

void excavatormovement::describe(engine::Schema<excavatormovement>& s) {
    s.field("pictimeCal", &excavatormovement::pictimeCal)
        .field("dumperArrow", &excavatormovement::dumperArrow)
        .field("status", &excavatormovement::status)
        .field("yamount", &excavatormovement::yamount)
        .field("hcamera", &excavatormovement::hcamera)
        .field("excavatorinsand", &excavatormovement::excavatorinsand)
        .field("sandindumper", &excavatormovement::sandindumper)
        .field("excavatorbody", &excavatormovement::excavatorbody)
        .field("joystick", &excavatormovement::joystick)
        .field("sandpar", &excavatormovement::sandpar)
        .field("joyForward", &excavatormovement::joyForward)
        .field("joyReverse", &excavatormovement::joyReverse)
        .field("fillAgainTextMesh", &excavatormovement::fillAgainTextMesh)
        .field("fillAgainTextMeshPos", &excavatormovement::fillAgainTextMeshPos)
        .field("howManyTimesPick", &excavatormovement::howManyTimesPick)
        .field("Counter", &excavatormovement::Counter)
        .field("dumped", &excavatormovement::dumped)
        .field("isJoyStickPressed", &excavatormovement::isJoyStickPressed)
        .sequence("SwitchVehicle", &excavatormovement::SwitchVehicle);
}

// Eighteen entries, indices 0 to 17: the first three are 0 and the other fifteen are 1, so by
// default a level hands over after a single load.
std::vector<int> excavatormovement::defaultLoads() {
    std::vector<int> loads(18, 1);
    std::fill_n(loads.begin(), 3, 0);
    return loads;
}

void excavatormovement::awake() {
    if (sandpar) sandpar->setActive(false);
    const int index = engine().sceneIndex();
    if (index >= 0 && static_cast<std::size_t>(index) < pictimeCal.size()) {
        howManyTimesPick = pictimeCal[static_cast<std::size_t>(index)];
    } else {
        // Reading past the table would be garbage; no loads needed means the lever digs
        // for ever and the dumper never takes over, which the designer will notice.
        engine().log().write("excavatormovement: pictimeCal has no entry for scene " + std::to_string(index) +
                             " (it has " + std::to_string(pictimeCal.size()) + "); no loads are needed");
        howManyTimesPick = 0;
    }
    if (!fillAgainTextMesh) return;
    // tap() puts the prompt back at this position each time it hides it.
    fillAgainTextMeshPos = fillAgainTextMesh->transform().localPosition();
    yamount = 0.0f;
    dumped = false;
}

// The swing goes first, so a tap starts moving the body in the next frame.
void excavatormovement::update() {
    swing();
    tap();
}

void excavatormovement::swing() {
    if (status && yamount <= kSwingTop) {
        if (!excavatorinsand) return;
        excavatorinsand->setActive(true);
        yamount += kSwingStep;
        if (yamount > kSwingEnd) {
            // The first load only makes the pile visible; later ones raise it. From a height scale
            // of 1, load 2 gives 1.5 and load 3 gives 2. dumped limits this to one raise per load
            // until SwitchVehicle() clears it.
            if (Counter >= 2 && !dumped) {
                if (!sandindumper) return;
                engine::Vec3 scale = sandindumper->transform().localScale();
                scale.y += kPileRise;
                sandindumper->transform().setLocalScale(scale);
                dumped = true;
            }
            engine().log().write(floatText(yamount));
            status = false;
            excavatorinsand->setActive(false);
            if (!sandindumper) return;
            sandindumper->setActive(true);
        }
        if (!excavatorbody) return;
        excavatorbody->transform().rotate(engine::kUp, yamount);
    }
    // The frame that ends the out-swing already starts the swing back.
    if (!status && yamount >= 0.0f) {
        yamount -= kSwingStep;
        if (!excavatorbody) return;
        excavatorbody->transform().rotate(engine::kUp, -yamount);
    }
}

void excavatormovement::tap() {
    if (!hcamera) return;
    engine::Input& input = engine().input();
    // ray and hit are refreshed in every frame that gets here, pressed or not; only a fresh press
    // on the unlocked lever goes further.
    ray = hcamera->screenPointToRay(input.mousePosition());
    if (!engine::raycast(scene(), ray, hit)) return;
    if (!input.mouseButtonDown(0)) return;
    engine::GameObject* tapped = hit.gameObject();
    if (!tapped || tapped != joystick || isJoyStickPressed) return;
    if (!fillAgainTextMesh) return;
    fillAgainTextMesh->transform().setLocalPosition(fillAgainTextMeshPos);
    fillAgainTextMesh->setActive(false);
    engine().log().write("new " + tapped->name());
    // From rest this sets status to true, which starts the out-swing.
    status = !status;
    showSprite(*tapped, joyReverse);
    isJoyStickPressed = true;
    auto* player = gameObject().getComponent<engine::AnimationPlayer>();
    if (!player) return;
    player->play(kDigClip);
    // Counted before the sequence starts, so the comparison in SwitchVehicle() includes this load.
    ++Counter;
    startSequence(&excavatormovement::SwitchVehicle, player->clipLength(kDigClip));
}

// The lever is unlocked before any of the early exits, so a missing arrow or prompt does not leave
// it locked.
engine::Sequence excavatormovement::SwitchVehicle(float t) {
    co_await engine::waitGameSeconds(t);
    isJoyStickPressed = false;
    if (!joystick) co_return;
    showSprite(*joystick, joyForward);
    // With 2 loads needed, the first ends with Counter at 1 and shows the prompt, and the second
    // reaches 2 and hands over. With 0 needed this never matches, because Counter is at least 1 by
    // now.
    if (Counter == howManyTimesPick) {
        if (!dumperArrow) co_return;
        dumperArrow->setActive(true);
        // Hiding the lever ends the digging, since tap() accepts no other object.
        joystick->setActive(false);
        engine::GameObject* mainCamera = scene().findWithTag("MainCamera");
        auto* switcher = mainCamera ? mainCamera->getComponent<VehicleController>() : nullptr;
        if (!switcher) co_return;
        switcher->ChangeCar();
        engine().log().write("Car Change");
        dumped = true;
    } else {
        if (!fillAgainTextMesh) co_return;
        fillAgainTextMesh->setActive(true);
        // Lets the next out-swing raise the pile again.
        dumped = false;
    }
}

} // namespace game
