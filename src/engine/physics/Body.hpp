#pragma once

#include "engine/physics/Types.h"

namespace engine::physics {

struct BodyDesc {
    Pose pose;                       // pose of the body's origin (not of its centre of mass)
    float mass = 1.0f;               // kg, > 0
    glm::vec3 centerOfMass{0.0f};    // m, body-local
    bool kinematic = false;          // moved only by setBodyPose, ignores forces and contacts
    bool interpolate = false;        // interpolatedBodyPose blends between the last two steps
    void* user = nullptr;            // the owner's pointer, handed back in hits and events
};

} // namespace engine::physics
