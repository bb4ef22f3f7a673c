#pragma once

#include "engine/physics/Types.hpp"

#include <cstdint>
#include <variant>
#include <vector>

namespace engine::physics {

enum class Axis { X, Y, Z };

struct BoxShape {
    glm::vec3 halfExtents{0.5f}; // m, half the box size along each local axis
};

struct SphereShape {
    float radius = 0.5f; // m
};

struct CapsuleShape {
    float radius = 0.5f; // m
    float height = 2.0f; // m, end to end including both caps; below 2 × radius it is a sphere
    Axis axis = Axis::Y; // local axis the capsule runs along
};

// A static triangle mesh; only colliders without a body may use it.
struct MeshShape {
    std::vector<glm::vec3> vertices;    // m, collider-local
    std::vector<std::uint32_t> indices; // three per triangle, into vertices
};

using Shape = std::variant<BoxShape, SphereShape, CapsuleShape, MeshShape>;

struct ColliderDesc {
    Shape shape = BoxShape{};
    Pose localPose;        // relative to the body's pose; the world pose when there is no body
    glm::vec3 scale{1.0f}; // applied to the shape's dimensions (a sphere takes the largest component)
    BodyId body;           // the body the collider moves with; none makes it static
    bool enabled = true;   // a disabled collider neither collides, triggers nor is hit by rays
    bool trigger = false;  // reports overlaps instead of colliding
    int layer = 0;         // 0..31, matched against ray layer masks
    void* user = nullptr;  // the owner's pointer, handed back in hits and events
};

} // namespace engine::physics
