#include "pizza/JoystickEvent.hpp"

#include "pizza/CartoonBoyWorking.hpp"
#include "shell/SceneSteps.hpp"

#include <cmath>

namespace game {

namespace {
constexpr const char* kWalkingJoystick = "Move_Turn_Joystick";
// A push of at least this much forwards or back is a run (without a pizza).
constexpr float kRunAt = 0.5f;
} // namespace

void JoystickEvent::describe(engine::Schema<JoystickEvent>& s) { s.field("person", &JoystickEvent::person); }

void JoystickEvent::onEnable() {
    joystick_ = engine::JoystickEvents::of(scene()).subscribe(
        [this](const engine::JoystickMove& e) { onMove(e); }, [this](const engine::JoystickMove& e) { onMoveEnd(e); });
}

void JoystickEvent::onDisable() { joystick_.reset(); }

void JoystickEvent::onDestroy() { joystick_.reset(); }

void JoystickEvent::onMove(const engine::JoystickMove& event) {
    SceneSteps steps(*this, OnMissing::SkipStep);
    if (event.joystickName != kWalkingJoystick) return;
    const float y = std::abs(event.y);
    if (y == 0.0f) return;
    if (CartoonBoyWorking::pizzawalk) {
        // Carrying the box he never runs: a hard push keeps whatever clip is playing.
        if (y < kRunAt) steps.crossFade(person, "pizzawalk");
        return;
    }
    steps.crossFade(person, y < kRunAt ? "walk" : "run");
}

void JoystickEvent::onMoveEnd(const engine::JoystickMove& event) {
    SceneSteps steps(*this, OnMissing::SkipStep);
    if (event.joystickName != kWalkingJoystick) return;
    steps.crossFade(person, CartoonBoyWorking::pizzawalk ? "pizzaidle" : "idle");
}

} // namespace game
