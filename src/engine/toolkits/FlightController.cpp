/*
 * Connects the cockpit widgets, the flight model and the physics body of one plane. Each update
 * reads the controls into cockpit_, copies them to the public fields, sets the wheels and redraws
 * the widgets. fly takes the same controls from cockpit_, applies the resulting force and torque
 * to the body, and stores the airspeed and stall state that the readout shows. Between onEnable
 * and onDisable the controller is registered with the scene's FlightSystem.
 */
#include "engine/toolkits/FlightController.hpp"

#include "engine/components/ImageWidget.hpp"
#include "engine/components/TopLayer.hpp"
#include "engine/components/UiText.hpp"
#include "engine/core/Engine.hpp"
#include "engine/physics/RigidBody.hpp"
#include "engine/physics/WheelCollider.hpp"
#include "engine/toolkits/FlightSystem.hpp"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
constexpr float kClosedThrottle = 0.02f; // at or below: the brakes hold
constexpr float kKmhPerMs = 3.6f;

ImageWidget* widgetOf(const GameObject* o) {
    return o ? o->getComponent<ImageWidget>() : nullptr;
}
} // namespace

// Lists the live values as well as the settings. Of the live controls, only a throttle set before
// awake has a lasting effect, since update overwrites all three.
void FlightController::describe(Schema<FlightController>& s) {
    s.field("throttleLever", &FlightController::throttleLever)
        .field("throttleHandle", &FlightController::throttleHandle)
        .field("stick", &FlightController::stick)
        .field("stickKnob", &FlightController::stickKnob)
        .field("readout", &FlightController::readout)
        .field("wheels", &FlightController::wheels)
        .field("size", &FlightController::size)
        .field("wingArea", &FlightController::wingArea)
        .field("maxThrust", &FlightController::maxThrust)
        .field("stallAngle", &FlightController::stallAngle)
        .field("pitchControl", &FlightController::pitchControl)
        .field("rollControl", &FlightController::rollControl)
        .field("noseSteer", &FlightController::noseSteer)
        .field("noseSteerFade", &FlightController::noseSteerFade)
        .field("brakeTorque", &FlightController::brakeTorque)
        .field("throttleRate", &FlightController::throttleRate)
        .field("throttle", &FlightController::throttle)
        .field("pitch", &FlightController::pitch)
        .field("roll", &FlightController::roll)
        .field("airspeed", &FlightController::airspeed)
        .field("angleOfAttack", &FlightController::angleOfAttack)
        .field("stalled", &FlightController::stalled);
}

// Gathered anew on each call, so a changed field or body mass counts from the next fly. Without a
// body the mass stays at the Airframe default, as do the values not copied here.
flight::Airframe FlightController::airframe() const {
    flight::Airframe a;
    if (const RigidBody* b = body()) a.mass = b->mass;
    a.size = size;
    a.wingArea = wingArea;
    a.maxThrust = maxThrust;
    a.stallAngle = stallAngle;
    a.pitchControl = pitchControl;
    a.rollControl = rollControl;
    return a;
}

RigidBody* FlightController::body() const {
    return gameObject().getComponent<RigidBody>();
}

// Null for an index past the end, an empty entry or an object without a WheelCollider, so callers
// need one test only.
WheelCollider* FlightController::wheel(std::size_t index) const {
    return index < wheels.size() && wheels[index] ? wheels[index]->getComponent<WheelCollider>() : nullptr;
}

void FlightController::awake() {
    // Without this the first update would replace the configured throttle with the cockpit's own
    // starting value.
    cockpit_.setThrottle(throttle);
}

void FlightController::onEnable() {
    FlightSystem::of(scene()).add(*this);
}
void FlightController::onDisable() {
    FlightSystem::of(scene()).remove(*this);
}

void FlightController::update() {
    // The lambda refuses a press at a point the top layer takes. It is asked only when a press
    // begins, so a control already held stays held.
    const flight::Controls c =
        cockpit_.read(engine().input(), widgetOf(throttleLever), widgetOf(stick),
                      engine().clock().deltaTime(), [this](Vec2 p) { return !topLayerTakes(scene(), p); });
    throttle = c.throttle;
    pitch = c.pitch;
    roll = c.roll;
    RigidBody* b = body();
    // A missing or kinematic body counts as standing still, which leaves the nose wheel its full
    // steering range.
    driveWheels(b && !b->isKinematic() ? glm::length(b->velocity()) : 0.0f);
    showControls();
    showReadout();
}

void FlightController::fly() {
    RigidBody* b = body();
    if (!b || b->isKinematic()) return;
    const flight::Motion motion{b->velocity(), transform().rotation(), b->angularVelocity()};
    // Uses the controls kept by the last cockpit read, so several fixed steps between two frames
    // fly with the same input.
    const flight::Loads loads = flight::computeLoads(airframe(), motion, cockpit_.controls());
    airspeed = loads.airspeed;
    angleOfAttack = loads.angleOfAttack;
    stalled = loads.stalled;
    b->addForce(loads.force);
    b->addTorque(loads.torque);
}

void FlightController::driveWheels(float speed) {
    // Steering fades linearly with speed. With a fade speed of 25 and a lock of 30 degrees, full
    // stick at 10 m/s gives 0.6 * 30 = 18 degrees, and nothing from 25 m/s up. The floor of 0.1
    // prevents division by zero.
    const float taxi = std::max(0.0f, 1.0f - speed / std::max(noseSteerFade, 0.1f));
    if (WheelCollider* nose = wheel(0)) nose->steerAngle = roll * noseSteer * taxi;
    // Written on every update, zero included, so opening the throttle releases the brakes. The
    // loop starts at 1 because the nose wheel is not braked.
    const float brake = throttle <= kClosedThrottle ? brakeTorque : 0.0f;
    for (std::size_t i = 1; i < wheels.size(); ++i)
        if (WheelCollider* w = wheel(i)) w->brakeTorque = brake;
}

void FlightController::showControls() {
    const ImageWidget* slot = widgetOf(throttleLever);
    if (ImageWidget* handle = widgetOf(throttleHandle); handle && slot) {
        // The handle moves only as far as keeps it inside the slot: a slot 200 high with a handle
        // 40 high leaves 160, so y runs from -80 at idle to 80 at full throttle. A handle taller
        // than the slot stays put.
        const float travel = std::max(0.0f, slot->rect.w - handle->rect.w);
        handle->rect.y = (throttle - 0.5f) * travel;
    }
    const ImageWidget* pad = widgetOf(stick);
    if (ImageWidget* knob = widgetOf(stickKnob); knob && pad) {
        knob->rect.x = roll * (pad->rect.z - knob->rect.z) * 0.5f;
        // Pitch is negative when the stick is pushed up, so the sign is turned back to make the
        // knob follow the pointer.
        knob->rect.y = -pitch * (pad->rect.w - knob->rect.w) * 0.5f;
    }
}

void FlightController::showReadout() {
    if (!readout) return;
    const int kmh = static_cast<int>(std::lround(airspeed * kKmhPerMs));
    // This is the world y coordinate, not the clearance above the ground below.
    const int height = static_cast<int>(std::lround(transform().position().y));
    readout->text = "SPEED " + std::to_string(kmh) + " km/h   ALT " + std::to_string(height) + " m";
    // Near standstill the angle of attack means little, so a slow roll shows no warning.
    if (stalled && airspeed > 1.0f) readout->text += "\nSTALL";
}

} // namespace engine
