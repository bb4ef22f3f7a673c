#pragma once

#include "engine/physics/Types.hpp"

#include <vector>

namespace engine::physics {

struct WheelDesc {
    glm::vec3 connection{0.0f};        // m, chassis-local top of the suspension; the wheel centre hangs
                                       //   suspensionRestLength below it when unloaded
    float radius = 0.35f;              // m
    float suspensionRestLength = 0.3f; // m, unloaded suspension length
    float stiffness = 35000.0f;        // N/m, suspension spring
    float damping = 4500.0f;           // N·s/m, suspension damper
    float frictionSlip = 1.5f;         // tyre grip: the largest road force over the wheel's load
};

// A ray-cast vehicle on an existing dynamic or kinematic body.
struct VehicleDesc {
    BodyId chassis;
    std::vector<WheelDesc> wheels; // 4 or 6
    void* user = nullptr;          // the owner's pointer
};

struct WheelState {
    float steerDegrees = 0.0f; // degrees about the chassis up axis, positive turns right
    float motorTorque = 0.0f;  // N·m, positive drives forward
    float brakeTorque = 0.0f;  // N·m, >= 0
    float rpm = 0.0f;          // revolutions per minute over the last step, positive rolling forward
    bool grounded = false;     // the wheel touched something in the last step
    Pose pose;                 // world pose of the wheel centre, including steer and spin
};

} // namespace engine::physics
