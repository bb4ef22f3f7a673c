#pragma once

// What the physics system keeps for each component in its world; private to the system's sources.

#include "engine/physics/PhysicsSystem.hpp"

#include <cstdint>
#include <limits>
#include <stdexcept>
#include <utility>
#include <vector>

namespace engine {

// A world version no transform reaches: what holds it is looked at afresh.
inline constexpr std::uint64_t kNoWorldVersion = std::numeric_limits<std::uint64_t>::max();

struct PhysicsSystem::BodyEntry {
    BodyEntry(RigidBody& body, physics::BodyId worldId) : component(body), id(worldId) {}
    RigidBody& component;
    physics::BodyId id;
    std::uint64_t writtenStamp = 0; // the transform's stamp after the world last wrote it or read it
    physics::Pose pushed;           // the pose the world last had from the transform (kinematic)
    // The transform's world version when `pushed` was read from it: while it holds, nothing that
    // places the body was written and the pose need not be read again.
    std::uint64_t pushedVersion = kNoWorldVersion;
    // The field values the world has now.
    float mass = 0.0f;
    bool useGravity = true;
    float drag = 0.0f;
    float angularDrag = 0.0f;
    bool interpolate = false;
    bool kinematic = false;
    // The vehicle its wheels make, built before the first step that needs it.
    physics::VehicleId vehicle;
    bool vehicleStale = false;
};

struct PhysicsSystem::ColliderEntry {
    explicit ColliderEntry(Collider& collider) : component(collider) {}
    Collider& component;
    physics::ColliderId id;
    RigidBody* body = nullptr; // the body it moves with; null when static
    // Every transform that places it (its object's and its ancestors', the body's own object left
    // out since the world moves that one) with its stamp when the collider was last placed.
    std::vector<std::pair<const Transform*, std::uint64_t>> placedBy;
    Vec3 bodyScale{1.0f}; // the body object's own scale when it was last placed
    // The transform's world version when the collider was last found in place: while it holds, no
    // transform in `placedBy` was written, so the walk up them is left out.
    std::uint64_t placedVersion = kNoWorldVersion;
    Vec3 center{0.0f};
    Vec3 scale{1.0f}; // the object's lossy scale the shape was built with
    Vec4 shapeKey{0.0f};
    bool trigger = false;
    int layer = 0;
    bool degenerate = false; // its shape cannot be built at this scale: out of the world for now
};

struct PhysicsSystem::CharacterEntry {
    CharacterController& component;
};

struct PhysicsSystem::WheelEntry {
    WheelCollider& component;
    RigidBody* body = nullptr; // the chassis; null until a body up the hierarchy is in the world
};

struct PhysicsSystem::DirectEvent {
    enum class Kind { Contact, Trigger, Bump };
    Kind kind;
    GameObject* receiver;
    Collider* other;
};

template <class F> void PhysicsSystem::guarded(const Component& component, F&& change) {
    try {
        change();
    } catch (const std::invalid_argument& e) {
        logOnce(component, e.what());
    }
}

namespace physicsglue {

inline physics::Pose worldPose(const Transform& t) {
    return {t.position(), t.rotation()};
}

// `pose` seen from `frame`.
inline physics::Pose relativePose(const physics::Pose& frame, const physics::Pose& pose) {
    const Quat toFrame = glm::conjugate(frame.rotation);
    return {toFrame * (pose.position - frame.position), glm::normalize(toFrame * pose.rotation)};
}

inline bool samePose(const physics::Pose& a, const physics::Pose& b) {
    return a.position == b.position && a.rotation == b.rotation;
}

} // namespace physicsglue

} // namespace engine
