/*
 * Drives a wheeled vehicle from on-screen pads. Each update measures the speed, applies the pedal
 * rule to the gas and brake pads, then sets the wheel torques and steering, or holds the wheels
 * braked when there is no body or it is kinematic. The wheel models are placed last, from the
 * colliders' poses. The first two entries of `wheels` steer and the rest are driven, so the order
 * of that list matters.
 */
#include "engine/toolkits/PadVehicle.hpp"

#include "engine/core/Engine.hpp"
#include "engine/physics/RigidBody.hpp"
#include "engine/physics/WheelCollider.hpp"
#include "engine/platform/Log.hpp"
#include "engine/toolkits/VehiclePad.hpp"

#include <algorithm>
#include <cmath>

namespace engine {

// Both are shared by all vehicles: each update overwrites `speed2`, so it holds the figure of the
// vehicle updated last.
float PadVehicle::speed2 = 0.0f;
bool PadVehicle::rotate = false;

namespace {
// Below this speed (m/s) the brake pad reverses and the gas pad stops braking a reversing vehicle.
constexpr float kStandstill = 1.0f;

// Moves towards the target by at most maxStep and stops on it: from 10 to 12 with a step of 5
// gives 12, not 15.
float approach(float current, float target, float maxStep) {
    if (current < target) return std::min(current + maxStep, target);
    return std::max(current - maxStep, target);
}
} // namespace

void PadVehicle::describe(Schema<PadVehicle>& s) {
    s.field("race", &PadVehicle::race)
        .field("brake", &PadVehicle::brake)
        .field("handbrake", &PadVehicle::handbrake)
        .field("left", &PadVehicle::left)
        .field("right", &PadVehicle::right)
        .field("wheels", &PadVehicle::wheels)
        .field("wheelModels", &PadVehicle::wheelModels)
        .field("motorTorque", &PadVehicle::motorTorque)
        .field("brakeTorque", &PadVehicle::brakeTorque)
        .field("handbrakeTorque", &PadVehicle::handbrakeTorque)
        .field("coastTorque", &PadVehicle::coastTorque)
        .field("topSpeed", &PadVehicle::topSpeed)
        .field("reverseSpeed", &PadVehicle::reverseSpeed)
        .field("maxSteerAngle", &PadVehicle::maxSteerAngle)
        .field("fastSteerAngle", &PadVehicle::fastSteerAngle)
        .field("steerSpeed", &PadVehicle::steerSpeed)
        .field("returnSpeed", &PadVehicle::returnSpeed)
        .field("centerOfMass", &PadVehicle::centerOfMass)
        .field("steerAngle", &PadVehicle::steerAngle)
        .classField("speed2", &PadVehicle::speed2, 0.0f)
        .classField("rotate", &PadVehicle::rotate, false);
}

// Null for an index past the end or an empty slot, so callers can skip gaps without losing the
// front and rear numbering.
WheelCollider* PadVehicle::wheel(std::size_t index) const {
    if (index >= wheels.size() || !wheels[index]) return nullptr;
    return wheels[index]->getComponent<WheelCollider>();
}

void PadVehicle::awake() {
    if (RigidBody* body = gameObject().getComponent<RigidBody>()) body->setCenterOfMass(centerOfMass);
}

void PadVehicle::update() {
    const Input& in = engine().input();
    RigidBody* body = gameObject().getComponent<RigidBody>();
    const bool moving = body && !body->isKinematic();
    // Three times the speed in m/s, so 10 m/s reads 30. It has to be set before the pedal rule,
    // which tests it.
    speed2 = moving ? glm::length(body->velocity()) * 3.0f : 0.0f;
    applyPedalRule(race, padHeld(race, in));
    applyPedalRule(brake, padHeld(brake, in));
    if (moving)
        drive(*body, engine().clock().deltaTime());
    else
        holdStill();
    placeWheelModels();
}

void PadVehicle::applyPedalRule(GameObject* pedal, bool held) {
    if (!pedal) return;
    if (held && speed2 >= 0.0f) {
        rotate = true;
        engine().log().write("a agya....");
    } else if (!held && speed2 <= 5.0f) {
        rotate = false;
        engine().log().write("nikal agya....");
    }
}

void PadVehicle::drive(RigidBody& body, float dt) {
    const Input& in = engine().input();
    const bool gas = padHeld(race, in);
    const bool brakeHeld = padHeld(brake, in);
    const bool handbrakeHeld = padHeld(handbrake, in);
    const float steerInput =
        (padHeld(right, in) ? 1.0f : 0.0f) - (padHeld(left, in) ? 1.0f : 0.0f);

    // Speed along the nose only: negative in reverse, and a sideways slide adds nothing.
    const float forwardSpeed = glm::dot(body.velocity(), transform().forward());
    float throttle = 0.0f;
    float braking = 0.0f;
    // Gas wins when both pads are held. Full throttle lasts up to 80% of topSpeed and then fades
    // to nothing: with a topSpeed of 20, 16 m/s gives 1 and 18 m/s gives 0.5. topSpeed must not be
    // zero, as it divides here and in the steering.
    if (gas) {
        if (forwardSpeed < -kStandstill)
            braking = brakeTorque;
        else
            throttle = std::clamp((topSpeed - forwardSpeed) / (0.2f * topSpeed), 0.0f, 1.0f);
    } else if (brakeHeld) {
        // The same fade in reverse: with a reverseSpeed of 5, rolling back at 4.5 m/s gives a
        // throttle of -0.5.
        if (forwardSpeed > kStandstill)
            braking = brakeTorque;
        else
            throttle = -std::clamp((reverseSpeed + forwardSpeed) / (0.2f * reverseSpeed), 0.0f, 1.0f);
    } else {
        braking = coastTorque;
    }

    // Less lock at speed: full lock at walking pace would roll a van over.
    const float pace = std::clamp(std::abs(forwardSpeed) / topSpeed, 0.0f, 1.0f);
    // Blends evenly between the two angles: with 30 and 10 degrees, half of topSpeed allows 20.
    const float lock = maxSteerAngle + (fastSteerAngle - maxSteerAngle) * pace;
    const float target = steerInput * lock;
    // Steering against the present angle counts as returning too, so the wheels come back at
    // returnSpeed before turning further at steerSpeed.
    const bool returning = target == 0.0f || target * steerAngle < 0.0f;
    steerAngle = approach(steerAngle, target, (returning ? returnSpeed : steerSpeed) * dt);

    for (std::size_t i = 0; i < wheels.size(); ++i) {
        WheelCollider* w = wheel(i);
        if (!w) continue;
        const bool front = i < 2;
        if (front) w->steerAngle = steerAngle;
        w->motorTorque = front ? 0.0f : throttle * motorTorque;
        // On the rear wheels the handbrake's torque replaces the pedal's or the coasting one
        // rather than adding to it.
        w->brakeTorque = !front && handbrakeHeld ? handbrakeTorque : braking;
    }
}

// Clears the motor torque as well, or the wheels would keep the last value drive() gave them.
void PadVehicle::holdStill() {
    for (std::size_t i = 0; i < wheels.size(); ++i) {
        if (WheelCollider* w = wheel(i)) {
            w->motorTorque = 0.0f;
            w->brakeTorque = brakeTorque;
        }
    }
}

void PadVehicle::placeWheelModels() const {
    // Models pair with wheels by index; extras in the longer list are left alone.
    const std::size_t n = std::min(wheels.size(), wheelModels.size());
    for (std::size_t i = 0; i < n; ++i) {
        WheelCollider* w = wheel(i);
        if (!w || !wheelModels[i]) continue;
        Vec3 position;
        Quat rotation;
        w->getWorldPose(position, rotation);
        wheelModels[i]->transform().setPositionAndRotation(position, rotation);
    }
}

} // namespace engine
