#pragma once

#include "engine/core/Schema.hpp"
#include "engine/toolkits/FlightControls.hpp"

namespace engine {

class RigidBody;
class UiText;
class WheelCollider;

// The aeroplane controller: flies the RigidBody on its object from the player's
// on-screen throttle lever and stick. Every fixed step
// it turns the controls and the plane's motion into thrust, lift, drag and control
// torques; gravity is the body's own. On the ground the plane rolls on its wheel
// colliders: the nose wheel steers with the stick at taxiing speed and the main
// wheels brake while the throttle is closed. While the body is kinematic it does nothing.
class FlightController : public Component {
    HC_COMPONENT(FlightController)
  public:
    GameObject* throttleLever = nullptr; // ImageWidget: the lever's slot, bottom idle, top full
    GameObject* throttleHandle =
        nullptr;                     // ImageWidget inside the slot, moved to show the throttle (optional)
    GameObject* stick = nullptr;     // ImageWidget: the pitch-and-roll pad
    GameObject* stickKnob = nullptr; // ImageWidget inside the pad, moved to show the stick (optional)
    UiText* readout = nullptr;       // shows airspeed and height, and warns of a stall (optional)
    std::vector<GameObject*> wheels; // wheel colliders: the first is the steered nose wheel, the rest brake

    Vec3 size = flight::Airframe{}.size; // span, height, length in metres: the bounds of its colliders
    float wingArea = flight::Airframe{}.wingArea;   // m²
    float maxThrust = flight::Airframe{}.maxThrust; // N at full throttle
    float stallAngle =
        flight::Airframe{}.stallAngle; // degrees of wing angle of attack past which lift collapses
    float pitchControl =
        flight::Airframe{}.pitchControl; // rad/s² of pitch at full stick, at the reference speed
    float rollControl =
        flight::Airframe{}.rollControl; // rad/s² of roll at full stick, at the reference speed
    float noseSteer = 30.0f;            // degrees of nose-wheel lock at a standstill
    float noseSteerFade = 25.0f;        // m/s at which the nose wheel no longer steers
    float brakeTorque = 2000.0f;        // N·m per braked wheel while the throttle is closed
    float throttleRate = 0.4f;          // per second that a held throttle key moves the lever

    // The flight now, for read-outs and checks.
    float throttle = 0.0f;      // 0..1
    float pitch = 0.0f;         // -1 nose down .. 1 nose up
    float roll = 0.0f;          // -1 left .. 1 right
    float airspeed = 0.0f;      // m/s
    float angleOfAttack = 0.0f; // degrees
    bool stalled = false;

    flight::Airframe airframe() const;
    // One fixed step of flight: the loads for the next physics step.
    void fly();

    void awake() override;
    void onEnable() override;
    void update() override;
    void onDisable() override;

  private:
    RigidBody* body() const;
    WheelCollider* wheel(std::size_t index) const;
    void driveWheels(float speed);
    void showControls();
    void showReadout();

    flight::Cockpit cockpit_;
};

} // namespace engine
