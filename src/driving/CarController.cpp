/*
 * Sets up a drivable vehicle and runs its control frame. awake prepares the body, pads,
 * preferences and engine sound; update spins the tyres, then, unless control is suspended, resets
 * the frame, reads the pads into the latches and drives from them. Pause, SetGameOverWithCrash and
 * isGameStarted set the per-vehicle flags that suspend control.
 */
#include "driving/CarController.hpp"

#include "engine/components/AudioSource.hpp"
#include "engine/components/Camera.hpp"
#include "engine/core/Engine.hpp"
#include "engine/physics/RigidBody.hpp"
#include "engine/physics/WheelCollider.hpp"
#include "engine/platform/Log.hpp"
#include "engine/platform/PreferenceStore.hpp"
#include "shell/TimeController.hpp"
#include "shell/Utilsss.hpp"

namespace game {

// One copy serves all instances, so awake or Pause on one vehicle also releases the gas and brake
// of the others.
bool CarController::apply_gas = false;
bool CarController::apply_brakes = false;
bool CarController::touchDown = false;

namespace {
constexpr float kDefaultSteer = 15.0f; // "steer" when the store holds none: full lock is 15°
} // namespace

void CarController::describe(engine::Schema<CarController>& s) {
    s.field("wheels", &CarController::wheels)
        .field("frdisks", &CarController::frdisks)
        .field("tyre", &CarController::tyre)
        .field("Center_of_Mass", &CarController::Center_of_Mass)
        .field("Center_of_Mass_Break", &CarController::Center_of_Mass_Break)
        .field("enginePower", &CarController::enginePower)
        .field("power", &CarController::power)
        .field("brake", &CarController::brake)
        .field("steer", &CarController::steer)
        .field("divider", &CarController::divider)
        .field("isForwardGear", &CarController::isForwardGear)
        .field("isjoystickup", &CarController::isjoystickup)
        .field("GasPad", &CarController::GasPad)
        .field("BreakPad", &CarController::BreakPad)
        .field("GearPad", &CarController::GearPad)
        .field("joystick", &CarController::joystick)
        .field("gearForward", &CarController::gearForward)
        .field("gearReverse", &CarController::gearReverse)
        .field("joyForward", &CarController::joyForward)
        .field("joyReverse", &CarController::joyReverse)
        .field("hcamera", &CarController::hcamera)
        .classField("apply_gas", &CarController::apply_gas, false)
        .classField("apply_brakes", &CarController::apply_brakes, false)
        .field("isPaused", &CarController::isPaused)
        .field("platform", &CarController::platform)
        .field("isGameOver", &CarController::isGameOver)
        .field("isFourWheelDrive", &CarController::isFourWheelDrive)
        .field("isGameStart", &CarController::isGameStart)
        .field("sound_carIdle", &CarController::sound_carIdle)
        .field("EngineStart", &CarController::EngineStart)
        .field("StartTheCar", &CarController::StartTheCar)
        .field("hornButton", &CarController::hornButton)
        .field("hornSound", &CarController::hornSound)
        .field("isGameHasMoreTires", &CarController::isGameHasMoreTires)
        .field("camS", &CarController::camS)
        .field("cameraS", &CarController::cameraS)
        .field("inerCam", &CarController::inerCam)
        .classField("touchDown", &CarController::touchDown, false)
        .operation("Pause", &CarController::Pause)
        .operation("SetGameOverWithCrash", &CarController::SetGameOverWithCrash)
        .operation("isGameStarted", &CarController::isGameStarted)
        .operation("Default", &CarController::Default)
        .operation("ApplyBreaks", &CarController::ApplyBreaks)
        .operation("SoundStop", &CarController::SoundStop)
        .operation("stopAllSounds", &CarController::stopAllSounds);
}

engine::RigidBody* CarController::body() const {
    return gameObject().getComponent<engine::RigidBody>();
}

engine::WheelCollider* CarController::GetCollider(int n) const {
    const auto slot = static_cast<std::size_t>(n);
    // Covers a negative index, one past the end and an empty slot, so callers such as Pause can
    // ask for wheels 0 to 3 on a vehicle that has fewer.
    if (n < 0 || slot >= wheels.size() || !wheels[slot]) return nullptr;
    return wheels[slot]->getComponent<engine::WheelCollider>();
}

void CarController::awake() {
    camS = false;
    isGameStart = true;
    if (engine::RigidBody* b = body()) {
        b->setInterpolate(true);
        b->setCenterOfMass(Center_of_Mass);
    }
    isForwardGear = true;
    isjoystickup = true;
    // Static latches outlive a scene; without this a pedal still held when one level ended would
    // be pressed at the start of the next.
    apply_gas = false;
    apply_brakes = false;
    platform = static_cast<int>(engine().platform());
    placePad(GasPad, 70.0f);
    placePad(BreakPad, 180.0f);
    placePad(GearPad, 100.0f);
    // A stored 0 would divide by zero and a negative value would steer backwards.
    const int steerPref = engine().prefs().getInt("steer", static_cast<int>(kDefaultSteer));
    // The default 15 gives 270 / 15 = 18 steering-wheel degrees per degree of steer; a stored 30
    // gives 9, so the same turn of the wheel steers twice as far. A stored 0 or -5 falls back to
    // 15. The preference is read here once, so a later change does not reach a vehicle that
    // already exists.
    divider = 270.0f / (steerPref > 0 ? static_cast<float>(steerPref) : kDefaultSteer);
    // Just the value 1 turns it on; a missing key reads as 0.
    isFourWheelDrive = engine().prefs().getInt("fourwheeldrive", 0) == 1;

    carIdle_audio = &gameObject().addComponent<engine::AudioSource>();
    // Keeps the source from starting by itself, as playDelayed below starts it once the clip,
    // volume and loop are set.
    carIdle_audio->playOnAwake = false;
    carIdle_audio->clip = sound_carIdle;
    carIdle_audio->volume = 1.0f;
    carIdle_audio->loop = true;
    carIdle_audio->playDelayed(2.0f);
}

// Keeps a pad at a set distance from the right edge whatever the screen width. The position goes
// to screen space, gets a new x and comes back with its screen y and depth kept, so the pad moves
// only sideways in the view. On a 1280 wide screen, if getX returns 70, the pad lands at x = 1210.
// Without a pad camera the pad stays where it is.
void CarController::placePad(engine::GameObject* pad, float fromRightEdge) {
    if (!pad || !hcamera) return;
    engine::Vec3 screen = hcamera->worldToScreenPoint(pad->transform().position());
    screen.x = static_cast<float>(engine().screenWidth()) - Utilsss::getX(engine(), fromRightEdge);
    pad->transform().setPosition(hcamera->screenToWorldPoint(screen));
}

void CarController::update() {
    RotateTyres();
    // The first three flags belong to this vehicle, the TimeController ones are class-wide. A
    // skipped frame writes no torques, which is why Pause sets the holding torque itself.
    if (isPaused || isGameOver || !isGameStart) return;
    if (TimeController::isTimeOver || TimeController::isGamePaused) return;
    // The order matters: the reset raises the pads and clears the torques, so it must come before
    // the pads are read, and drive must come last or it would act on the previous frame's pedals.
    startControlFrame();
    readPads();
    drive({apply_gas, apply_brakes, isForwardGear, steer});
}

// Does the same work for true and false apart from the flag, so resuming also starts with both
// pedals released.
void CarController::Pause(bool val) {
    power = 0.0f;
    brake = 0.0f;
    isPaused = val;
    apply_brakes = false;
    apply_gas = false;
    // The holding torque grows with the mass: a 1500 kg body gets 1350 N·m on each of wheels 0 to
    // 3. Without a body it is 0 and nothing is held.
    const float hold = body() ? 0.9f * body()->mass : 0.0f;
    for (int i : {0, 1, 2, 3})
        if (engine::WheelCollider* w = GetCollider(i)) w->brakeTorque = hold;
    for (int i : {2, 3})
        if (engine::WheelCollider* w = GetCollider(i)) w->motorTorque = 0.0f;
}

void CarController::SetGameOverWithCrash(bool val) {
    // Unlike Pause, this leaves pedals and wheel torques as they are; false lets the control frame
    // run again.
    isGameOver = val;
}

void CarController::isGameStarted(bool temp) {
    isGameStart = temp;
}

void CarController::ApplyBreaks() {
    // Only logs; braking itself goes through the apply_brakes latch in the control frame.
    engine().log().write(gameObject().name() + " breaks");
}

void CarController::SoundStop() {
    // The source is null until awake has created it, so a call before that does nothing.
    if (carIdle_audio) carIdle_audio->stop();
}

void CarController::stopAllSounds() {
    SoundStop();
}

bool CarController::isTouchDown() const {
    // This and the next two tests look at touch 0 alone, so a second finger does not count. The
    // count is checked first so that touch(0) is not read when there is no touch.
    const engine::Input& in = engine().input();
    return in.touchCount() > 0 && in.touch(0).phase == engine::TouchPhase::Began;
}

bool CarController::isTouchMoved() const {
    const engine::Input& in = engine().input();
    return in.touchCount() > 0 && in.touch(0).phase == engine::TouchPhase::Moved;
}

bool CarController::isTouchEnded() const {
    const engine::Input& in = engine().input();
    return in.touchCount() > 0 && in.touch(0).phase == engine::TouchPhase::Ended;
}

} // namespace game
