#include "driving/CarController.hpp"

#include "engine/components/AudioSource.hpp"
#include "engine/components/Camera.hpp"
#include "engine/components/SpriteRenderer.hpp"
#include "engine/core/Engine.hpp"
#include "engine/physics/RigidBody.hpp"
#include "engine/physics/WheelCollider.hpp"
#include "engine/platform/Log.hpp"
#include "engine/platform/PreferenceStore.hpp"
#include "shell/TimeController.hpp"
#include "shell/Utilsss.hpp"

namespace game {

bool CarController::apply_gas = false;
bool CarController::apply_brakes = false;
bool CarController::touchDown = false;

namespace {
using engine::GameObject;
using engine::TouchPhase;

constexpr float kThrottle = 0.6f;      // of enginePower, in either gear
constexpr float kPressedTilt = 30.0f;  // degrees about x that show a pad pressed
constexpr float kNoteTop = 1.4f;       // the engine note climbs while at or below this pitch
constexpr float kNoteIdle = 1.0f;      // and falls back while at or above this one
constexpr float kDefaultSteer = 15.0f; // "steer" when the store holds none: full lock is 15°

// The editors' mouse path serves the desktop build too (code 13): it has a mouse,
// not a touch screen, and its steering wheel follows the keyboard's axis.
bool usesMousePath(int platform) {
    return platform == static_cast<int>(engine::Platform::EditorMac) ||
           platform == static_cast<int>(engine::Platform::EditorWin) ||
           platform == static_cast<int>(engine::Platform::Linux);
}

bool clearsWithoutTouches(int platform) {
    return platform == static_cast<int>(engine::Platform::Android) ||
           platform == static_cast<int>(engine::Platform::IPhone);
}

void showSprite(GameObject* o, const engine::Sprite& sprite) {
    if (!o) return;
    if (auto* r = o->getComponent<engine::SpriteRenderer>()) r->sprite = sprite;
}

void setTilt(GameObject* pad, float degrees) {
    if (pad) pad->transform().setLocalEulerAngles({degrees, 0.0f, 0.0f});
}

void spin(GameObject* tyre, const engine::WheelCollider* wheel, float dt) {
    if (!tyre) return;
    const float rpm = wheel ? wheel->rpm() : 0.0f;
    tyre->transform().rotate(engine::kRight, rpm * 6.0f * dt);
}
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
    if (n < 0 || static_cast<std::size_t>(n) >= wheels.size() || !wheels[n]) return nullptr;
    return wheels[n]->getComponent<engine::WheelCollider>();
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
    apply_gas = false;
    apply_brakes = false;
    platform = static_cast<int>(engine().platform());
    placePad(GasPad, 70.0f);
    placePad(BreakPad, 180.0f);
    placePad(GearPad, 100.0f);
    // A stored 0 would divide by zero and a negative value would steer backwards.
    const int steerPref = engine().prefs().getInt("steer", static_cast<int>(kDefaultSteer));
    divider = 270.0f / (steerPref > 0 ? static_cast<float>(steerPref) : kDefaultSteer);
    isFourWheelDrive = engine().prefs().getInt("fourwheeldrive", 0) == 1;

    carIdle_audio = &gameObject().addComponent<engine::AudioSource>();
    carIdle_audio->playOnAwake = false;
    carIdle_audio->clip = sound_carIdle;
    carIdle_audio->volume = 1.0f;
    carIdle_audio->loop = true;
    carIdle_audio->playDelayed(2.0f);
}

void CarController::placePad(GameObject* pad, float fromRightEdge) {
    if (!pad || !hcamera) return;
    engine::Vec3 screen = hcamera->worldToScreenPoint(pad->transform().position());
    screen.x = static_cast<float>(engine().screenWidth()) - Utilsss::getX(engine(), fromRightEdge);
    pad->transform().setPosition(hcamera->screenToWorldPoint(screen));
}

void CarController::update() {
    RotateTyres();
    if (isPaused || isGameOver || !isGameStart) return;
    if (TimeController::isTimeOver || TimeController::isGamePaused) return;
    engine::RigidBody* b = body();
    if (b) b->setCenterOfMass(Center_of_Mass);
    setTilt(GasPad, 0.0f);
    setTilt(BreakPad, 0.0f);
    power = 0.0f;
    brake = 0.0f;
    const int touchCount = engine().input().touchCount();
    if (touchCount == 0 && clearsWithoutTouches(platform)) {
        apply_brakes = false;
        apply_gas = false;
    }
    touchDown = false;
    if (usesMousePath(platform))
        mousePath();
    else
        touchPath(touchCount);
    throttleAndBrake();
    driveWheels();
    turnFrontDisks();
    spinExtraTyres();
}

GameObject* CarController::padAt(engine::Vec2 screenPoint) {
    if (!hcamera) return nullptr;
    return engine::raycast(scene(), hcamera->screenPointToRay(screenPoint), hit) ? hit.gameObject() : nullptr;
}

void CarController::touchPath(int touchCount) {
    const engine::Input& in = engine().input();
    for (int i = 0; i < touchCount; ++i) {
        const engine::Touch& t = in.touch(i);
        GameObject* o = padAt(t.position);
        if (!o) continue;
        if (t.phase == TouchPhase::Began) touchBegan(o);
        if (t.phase == TouchPhase::Ended && (o == GasPad || o == BreakPad)) releasePedals();
    }
    // A finger resting on the gas pad keeps the gas, whichever finger began where.
    touchDown = false;
    for (int i = 0; i < touchCount; ++i) {
        GameObject* o = padAt(in.touch(i).position);
        if (o && o == GasPad) {
            touchDown = true;
            break;
        }
    }
    if (!carIdle_audio || !carIdle_audio->isPlaying()) return;
    if (touchDown) {
        if (carIdle_audio->pitch <= kNoteTop) {
            carIdle_audio->pitch += 0.01f;
            apply_gas = true;
            apply_brakes = false;
        }
    } else if (carIdle_audio->pitch >= kNoteIdle) {
        carIdle_audio->pitch -= 0.02f;
        power = 0.0f;
        brake = 0.0f;
        apply_gas = false;
    }
}

void CarController::touchBegan(GameObject* o) {
    if (o == hornButton && StartTheCar) playHorn();
    if (o == GasPad) {
        apply_gas = true;
        apply_brakes = false;
        touchDown = true;
    }
    if (o == BreakPad) {
        apply_brakes = true;
        apply_gas = false;
    }
    if (o == joystick) {
        showSprite(joystick, isjoystickup ? joyReverse : joyForward);
        isjoystickup = !isjoystickup;
    }
    if (o == GearPad) switchGear();
    if (o == cameraS) toggleInteriorCamera();
}

void CarController::mousePath() {
    const engine::Input& in = engine().input();
    if (hcamera) {
        ray = hcamera->screenPointToRay(in.mousePosition());
        if (engine::raycast(scene(), ray, hit)) {
            GameObject* o = hit.gameObject();
            if (in.mouseButton(0)) {
                if (o == hornButton && !EngineStart) playHorn();
                if (o == GasPad) {
                    apply_gas = true;
                    apply_brakes = false;
                    touchDown = true;
                }
            }
            if (in.mouseButtonDown(0)) {
                if (o == BreakPad) {
                    engine().log().write(o->name());
                    apply_brakes = true;
                    apply_gas = false;
                }
                if (o == cameraS) toggleInteriorCamera();
                if (o == GearPad) {
                    engine().log().write(o->name());
                    switchGear();
                }
            }
            if (in.mouseButtonUp(0) && engine::raycast(scene(), ray, hit)) {
                GameObject* up = hit.gameObject();
                if (up == GasPad || up == BreakPad) releasePedals();
            }
        }
    }
    if (!carIdle_audio) return;
    float& pitch = carIdle_audio->pitch;
    if (touchDown) {
        if (pitch <= kNoteTop) pitch += 0.01f;
    } else if (pitch > kNoteIdle) {
        pitch -= 0.02f;
    } else if (pitch < 0.0f) {
        pitch = 0.0f;
    }
}

void CarController::releasePedals() {
    power = 0.0f;
    brake = 0.0f;
    apply_brakes = false;
    apply_gas = false;
}

void CarController::switchGear() {
    showSprite(GearPad, isForwardGear ? gearReverse : gearForward);
    isForwardGear = !isForwardGear;
}

void CarController::toggleInteriorCamera() {
    if (camS) {
        if (inerCam) inerCam->setActive(false);
        camS = false;
    } else {
        if (inerCam) inerCam->setActive(true);
        camS = true;
    }
}

void CarController::playHorn() {
    if (auto* source = gameObject().getComponent<engine::AudioSource>()) source->playOneShot(hornSound);
}

void CarController::throttleAndBrake() {
    engine::RigidBody* b = body();
    if (apply_gas) {
        setTilt(GasPad, kPressedTilt);
        power = isForwardGear ? kThrottle : -kThrottle;
    } else if (apply_brakes) {
        setTilt(BreakPad, kPressedTilt);
        if (b) {
            b->setCenterOfMass(Center_of_Mass_Break);
            brake = 0.5f * b->mass;
        }
    }
    power *= enginePower;
}

void CarController::driveWheels() {
    for (int i : {0, 1})
        if (engine::WheelCollider* w = GetCollider(i)) w->steerAngle = steer;
    if (brake > 0.0f) {
        for (int i : {0, 1, 2, 3})
            if (engine::WheelCollider* w = GetCollider(i)) w->brakeTorque = brake;
        for (int i : {2, 3})
            if (engine::WheelCollider* w = GetCollider(i)) w->motorTorque = 0.0f;
        return;
    }
    for (int i : {0, 1, 2, 3})
        if (engine::WheelCollider* w = GetCollider(i)) w->brakeTorque = 0.0f;
    for (int i : {2, 3})
        if (engine::WheelCollider* w = GetCollider(i)) w->motorTorque = power;
    if (!isFourWheelDrive) return;
    for (int i : {0, 1})
        if (engine::WheelCollider* w = GetCollider(i)) w->motorTorque = power;
}

void CarController::turnFrontDisks() {
    const bool tilt = engine().prefs().getInt("steering", 0) != 0;
    for (int i : {0, 1}) {
        if (static_cast<std::size_t>(i) >= frdisks.size() || !frdisks[i]) continue;
        const engine::WheelCollider* w = GetCollider(i);
        const float yaw = tilt ? engine().input().acceleration().x * 20.0f : (w ? w->steerAngle : 0.0f);
        frdisks[i]->transform().setLocalEulerAngles({0.0f, yaw, 0.0f});
    }
}

void CarController::spinExtraTyres() {
    if (!isGameHasMoreTires) return;
    const float dt = engine().clock().deltaTime();
    for (int i : {4, 5})
        if (static_cast<std::size_t>(i) < tyre.size()) spin(tyre[i], GetCollider(i), dt);
}

void CarController::RotateTyres() {
    const float dt = engine().clock().deltaTime();
    const engine::WheelCollider* first = GetCollider(0);
    for (GameObject* t : tyre)
        spin(t, first, dt);
}

void CarController::Pause(bool val) {
    power = 0.0f;
    brake = 0.0f;
    isPaused = val;
    apply_brakes = false;
    apply_gas = false;
    const float hold = body() ? 0.9f * body()->mass : 0.0f;
    for (int i : {0, 1, 2, 3})
        if (engine::WheelCollider* w = GetCollider(i)) w->brakeTorque = hold;
    for (int i : {2, 3})
        if (engine::WheelCollider* w = GetCollider(i)) w->motorTorque = 0.0f;
}

void CarController::SetGameOverWithCrash(bool val) {
    isGameOver = val;
}

void CarController::isGameStarted(bool temp) {
    isGameStart = temp;
}

void CarController::Default() {
    showSprite(GearPad, gearForward);
}

void CarController::ApplyBreaks() {
    engine().log().write(gameObject().name() + " breaks");
}

void CarController::SoundStop() {
    if (carIdle_audio) carIdle_audio->stop();
}

void CarController::stopAllSounds() {
    SoundStop();
}

bool CarController::isTouchDown() const {
    const engine::Input& in = engine().input();
    return in.touchCount() > 0 && in.touch(0).phase == TouchPhase::Began;
}

bool CarController::isTouchMoved() const {
    const engine::Input& in = engine().input();
    return in.touchCount() > 0 && in.touch(0).phase == TouchPhase::Moved;
}

bool CarController::isTouchEnded() const {
    const engine::Input& in = engine().input();
    return in.touchCount() > 0 && in.touch(0).phase == TouchPhase::Ended;
}

} // namespace game
