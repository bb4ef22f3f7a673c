#pragma once

#include "engine/core/Schema.hpp"
#include "engine/physics/Types.hpp"

namespace engine {

class PhysicsSystem;

// A wheel of the RigidBody up the hierarchy (that body is the vehicle's chassis).
// The game sets steer angle and torques every frame; the physics reads them each step.
// The wheel's object marks the top of its suspension: the wheel centre hangs up to
// suspensionDistance below it along the chassis' down axis. The object itself does not
// move with the wheel; draw the wheel at getWorldPose. The suspension and tyre fields
// are read when the vehicle is built (at the first step after a wheel comes or goes).
class WheelCollider : public Component {
    HC_COMPONENT(WheelCollider)
  public:
    float radius = 0.4f;               // metres
    float suspensionDistance = 0.3f;   // travel, metres
    float suspensionSpring = 35000.0f; // N/m
    float suspensionDamper = 4500.0f;  // N·s/m
    float friction = 1.5f;             // tyre grip factor

    float steerAngle = 0.0f;  // degrees, positive to the right
    float motorTorque = 0.0f; // N·m; negative drives backwards
    float brakeTorque = 0.0f; // N·m

    // Revolutions per minute; positive while rolling forwards.
    float rpm() const;
    // Where the wheel is drawn now (suspension and spin included).
    void getWorldPose(Vec3& position, Quat& rotation) const;
    // Whether the wheel touched the ground in the last step.
    bool isGrounded() const;

    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;

  private:
    friend class PhysicsSystem;
    PhysicsSystem* physics_ = nullptr; // the system that knows this wheel now
    physics::VehicleId vehicle_;       // the vehicle it is a wheel of, once built
    int wheelIndex_ = -1;              // its number in that vehicle
};

} // namespace engine
