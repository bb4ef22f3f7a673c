#pragma once

#include "engine/physics/Types.hpp"

namespace engine::physics {

struct BodyDesc {
    Pose pose;                    // pose of the body's origin (not of its centre of mass)
    float mass = 1.0f;            // kg, > 0
    glm::vec3 centerOfMass{0.0f}; // m, body-local
    bool kinematic = false;       // moved only by setBodyPose, ignores forces and contacts
    bool interpolate = false;     // interpolatedBodyPose blends between the last two steps
    bool useGravity = true;       // falls under the world's gravity
    float linearDamping = 0.0f;   // 1/s, velocity decays as exp(-rate × time)
    float angularDamping = 0.05f; // 1/s, spin decays as exp(-rate × time)
    void* user = nullptr;         // the owner's pointer, handed back in hits and events
};

} // namespace engine::physics
