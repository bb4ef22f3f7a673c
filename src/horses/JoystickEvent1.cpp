/*
 * Turns the walking joystick's events into gait clips and hoof sound. While enabled, the component
 * holds a subscription that feeds onMove and onMoveEnd. A move also sets audiochk, which update
 * clears once it has switched the sound on, so the sound follows even a move that picks no clip.
 * The end of a move fades to "Idle" and then silences the hooves.
 */
#include "horses/JoystickEvent1.hpp"

#include "engine/components/AnimationPlayer.hpp"
#include "engine/components/AudioSource.hpp"
#include "shell/SceneSteps.hpp"

#include <cmath>

namespace game {

namespace {
constexpr std::string_view kWalkingJoystick = "Move_Turn_Joystick";
constexpr float kTrotFrom = 0.5f; // |y| at and above which the horse trots
} // namespace

void JoystickEvent1::describe(engine::Schema<JoystickEvent1>& s) {
    s.field("person", &JoystickEvent1::person).field("audiochk", &JoystickEvent1::audiochk);
}

void JoystickEvent1::awake() {
    if (!setHoofSound(false)) return;
    audiochk = false;
}

void JoystickEvent1::onEnable() {
    joystick_ = engine::JoystickEvents::of(scene()).subscribe(
        [this](const engine::JoystickMove& e) { onMove(e); },
        [this](const engine::JoystickMove& e) { onMoveEnd(e); });
}

void JoystickEvent1::onDisable() {
    joystick_.reset();
}
void JoystickEvent1::onDestroy() {
    joystick_.reset();
}

void JoystickEvent1::update() {
    if (!audiochk) return;
    // With no audio source the flag stays set, and the switch is tried again in the next frame.
    if (!setHoofSound(true)) return;
    audiochk = false;
}

void JoystickEvent1::onMove(const engine::JoystickMove& event) {
    if (event.joystickName != kWalkingJoystick) return;
    audiochk = true;
    // The sign does not matter: 0.3 and -0.3 both fade to "Tarsus", 0.5 and -0.5 both to "Trot".
    const float y = event.y;
    // Straight sideways (y exactly 0) changes nothing now; the sound follows through audiochk.
    if (y != 0.0f && std::abs(y) < kTrotFrom) {
        if (setHoofSound(true)) crossFade("Tarsus");
    } else if (std::abs(y) >= kTrotFrom) {
        if (setHoofSound(true)) crossFade("Trot");
    }
}

void JoystickEvent1::onMoveEnd(const engine::JoystickMove& event) {
    if (event.joystickName != kWalkingJoystick) return;
    SceneSteps(*this, OnMissing::EndRun)
        .then([this] { return crossFade("Idle"); })
        .then([this] { return setHoofSound(false); })
        .then([this] {
            // Cleared so that a move and its end within one frame do not let update switch the
            // sound back on.
            audiochk = false;
            return true;
        });
}

bool JoystickEvent1::setHoofSound(bool on) {
    auto* sound = gameObject().getComponent<engine::AudioSource>();
    if (!sound) return false;
    sound->setEnabled(on);
    return true;
}

bool JoystickEvent1::crossFade(std::string_view clip) {
    auto* animation = person ? person->getComponent<engine::AnimationPlayer>() : nullptr;
    if (!animation) return false;
    animation->crossFade(clip);
    return true;
}

} // namespace game
