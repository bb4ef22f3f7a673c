#pragma once

#include "engine/core/Schema.hpp"

namespace engine {

// A wheel of the RigidBody up the hierarchy (that body is the vehicle's chassis).
// The game sets steer angle and torques every frame; the physics reads them each step.
class WheelCollider : public Component {
    HC_COMPONENT(WheelCollider)
public:
    float radius = 0.4f;              // metres
    float suspensionDistance = 0.3f;  // travel, metres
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

    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;
};

} // namespace engine
