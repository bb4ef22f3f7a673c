#pragma once

#include "engine/core/Schema.hpp"

namespace engine {

class RigidBody;
class WheelCollider;

// A wheel-collider vehicle worked by five on-screen pads: gas, brake (which reverses
// once the vehicle has stopped), handbrake, steer left and steer right. It sits on
// the vehicle's RigidBody object. While that body is kinematic the pads do nothing:
// the wheels hold still and the steering stays where it was.
class PadVehicle : public Component {
    HC_COMPONENT(PadVehicle)
  public:
    GameObject* race = nullptr;           // gas pad, an object with an ImageWidget
    GameObject* brake = nullptr;          // brake pad; drives backwards once the vehicle has stopped
    GameObject* handbrake = nullptr;      // handbrake pad: locks the rear wheels
    GameObject* left = nullptr;           // steer-left pad
    GameObject* right = nullptr;          // steer-right pad
    std::vector<GameObject*> wheels;      // wheel-collider nodes: 0, 1 front (steered), 2, 3 rear (driven)
    std::vector<GameObject*> wheelModels; // meshes put at each wheel's pose (optional)

    float motorTorque = 1000.0f;          // N·m per driven wheel at full throttle
    float brakeTorque = 1100.0f;          // N·m per wheel on the brake pad
    float handbrakeTorque = 4000.0f;      // N·m per rear wheel on the handbrake
    float coastTorque = 120.0f;           // N·m per wheel with no pad held, so the vehicle rolls to a stop
    float topSpeed = 20.0f;               // m/s forwards (72 km/h); the motor fades out over the last fifth
    float reverseSpeed = 6.0f;            // m/s backwards
    float maxSteerAngle = 32.0f;          // degrees of front-wheel lock at walking pace
    float fastSteerAngle = 9.0f;          // degrees of lock at top speed, so fast turns stay on four wheels
    float steerSpeed = 110.0f;            // degrees per second toward the held pad's lock
    float returnSpeed = 180.0f;           // degrees per second back to straight ahead
    Vec3 centerOfMass{0.0f, -0.3f, 0.1f}; // body-local, metres; low keeps a tall vehicle upright in turns

    float steerAngle = 0.0f; // degrees, the front wheels' steer angle now (positive right)

    // The vehicle's speed figure: |velocity| × 3 of the last vehicle that computed its
    // engine (0 while kinematic); class-wide.
    static float speed2;
    // Wheel spinners run while set: a held pedal (gas or brake) sets it, a pedal let go
    // clears it once speed2 is at most 5; each pedal applies the rule every frame,
    // the brake pedal after the gas pedal. Class-wide.
    static bool rotate;

    void awake() override;
    void update() override;

  private:
    WheelCollider* wheel(std::size_t index) const;
    void applyPedalRule(GameObject* pedal, bool held);
    void drive(RigidBody& body, float dt);
    void holdStill();
    void placeWheelModels() const;
};

} // namespace engine
