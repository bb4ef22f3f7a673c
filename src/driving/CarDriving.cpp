/*
 * Turns one frame's driver input into wheel torque, steering and visible wheel motion.
 * startControlFrame has to run before drive, because power and brake are members that outlive the
 * frame and drive sets them afresh only when a pedal is on. Within drive the pedals settle both
 * values, the wheel colliders take them, and the disks can then read back the steer angle just
 * written.
 */
#include "driving/CarController.hpp"
#include "engine/core/Engine.hpp"
#include "engine/physics/RigidBody.hpp"
#include "engine/physics/WheelCollider.hpp"
#include "engine/platform/PreferenceStore.hpp"

// The car controller's second half: driving the wheel colliders from a DriverInput,
// with the pressed pad's tilt, the braking centre of mass, the front disks and the tyres.

namespace game {
namespace {
using engine::GameObject;

constexpr float kThrottle = 0.6f;     // of enginePower, in either gear
constexpr float kPressedTilt = 30.0f; // degrees about x that show a pad pressed

void setTilt(GameObject* pad, float degrees) {
    if (pad) pad->transform().setLocalEulerAngles({degrees, 0.0f, 0.0f});
}

void spin(GameObject* tyre, const engine::WheelCollider* wheel, float dt) {
    if (!tyre) return;
    const float rpm = wheel ? wheel->rpm() : 0.0f;
    // One turn per minute is 360 / 60 = 6 degrees per second, so 100 rpm over 0.02 s turns the
    // tyre 12 degrees.
    tyre->transform().rotate(engine::kRight, rpm * 6.0f * dt);
}
} // namespace

void CarController::startControlFrame() {
    if (engine::RigidBody* b = body()) b->setCenterOfMass(Center_of_Mass);
    setTilt(GasPad, 0.0f);
    setTilt(BreakPad, 0.0f);
    power = 0.0f;
    brake = 0.0f;
}

void CarController::drive(const DriverInput& input) {
    throttleAndBrake(input);
    driveWheels(input.steer);
    turnFrontDisks();
    spinExtraTyres();
}

void CarController::throttleAndBrake(const DriverInput& input) {
    engine::RigidBody* b = body();
    if (input.apply_gas) {
        setTilt(GasPad, kPressedTilt);
        power = input.isForwardGear ? kThrottle : -kThrottle;
    } else if (input.apply_brakes) {
        setTilt(BreakPad, kPressedTilt);
        if (b) {
            b->setCenterOfMass(Center_of_Mass_Break);
            // A body of mass 1200 gives each wheel 600. With no body, brake stays 0 and
            // driveWheels takes its unbraked path.
            brake = 0.5f * b->mass;
        }
    }
    // Until here power is a fraction: with enginePower 1000, gas in reverse ends as -600. A value
    // left from the last frame would be multiplied again while coasting.
    power *= enginePower;
}

void CarController::driveWheels(float steerAngle) {
    for (int i : {0, 1})
        if (engine::WheelCollider* w = GetCollider(i)) w->steerAngle = steerAngle;
    if (brake > 0.0f) {
        for (int i : {0, 1, 2, 3})
            if (engine::WheelCollider* w = GetCollider(i)) w->brakeTorque = brake;
        for (int i : {2, 3})
            if (engine::WheelCollider* w = GetCollider(i)) w->motorTorque = 0.0f;
        return;
    }
    // Clears the torque an earlier braking frame wrote, which would otherwise hold the wheels
    // against the motor.
    for (int i : {0, 1, 2, 3})
        if (engine::WheelCollider* w = GetCollider(i)) w->brakeTorque = 0.0f;
    for (int i : {2, 3})
        if (engine::WheelCollider* w = GetCollider(i)) w->motorTorque = power;
    // The front pair gets the same full power as the rear; it is not shared out.
    if (!isFourWheelDrive) return;
    for (int i : {0, 1})
        if (engine::WheelCollider* w = GetCollider(i)) w->motorTorque = power;
}

void CarController::turnFrontDisks() {
    const bool tilt = engine().prefs().getInt("steering", 0) != 0;
    for (int i : {0, 1}) {
        const auto slot = static_cast<std::size_t>(i);
        if (slot >= frdisks.size() || !frdisks[slot]) continue;
        const engine::WheelCollider* w = GetCollider(i);
        const float yaw = tilt ? engine().input().acceleration().x * 20.0f : (w ? w->steerAngle : 0.0f);
        frdisks[slot]->transform().setLocalEulerAngles({0.0f, yaw, 0.0f});
    }
}

void CarController::spinExtraTyres() {
    if (!isGameHasMoreTires) return;
    const float dt = engine().clock().deltaTime();
    for (int i : {4, 5})
        if (const auto slot = static_cast<std::size_t>(i); slot < tyre.size()) spin(tyre[slot], GetCollider(i), dt);
}

// Turns the whole list at wheel 0's speed, unlike spinExtraTyres, which pairs each tyre with its
// own collider.
void CarController::RotateTyres() {
    const float dt = engine().clock().deltaTime();
    const engine::WheelCollider* first = GetCollider(0);
    for (GameObject* t : tyre)
        spin(t, first, dt);
}

} // namespace game
