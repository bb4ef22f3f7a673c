#pragma once

#include "engine/physics/Body.hpp"
#include "engine/physics/Character.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/physics/Events.hpp"
#include "engine/physics/Ray.hpp"
#include "engine/physics/Types.hpp"
#include "engine/physics/Vehicle.hpp"

#include <memory>
#include <optional>
#include <vector>

namespace engine::physics {

// The physics world: bodies, colliders, characters and vehicles, stepped at a fixed rate by the caller.
// Every call with a handle that was never made or has been removed throws std::invalid_argument, as do
// non-finite or out-of-range values. The same sequence of calls gives bit-identical results.
class World {
  public:
    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    // Advances exactly one step of dt seconds and collects the events of that step.
    void step(float dt);
    // Touches and trigger entries that began in the last step, sorted by collider handles.
    const std::vector<ContactEvent>& contactEvents() const;
    const std::vector<TriggerEvent>& triggerEvents() const;

    // Bodies. The pose is the body origin's; velocities are those of the centre of mass. While a body
    // is kinematic, velocity setters, forces and torques leave it alone.
    BodyId addBody(const BodyDesc& desc);
    // Its colliders stay in the world as static colliders where they stand; a vehicle on it goes with it.
    void removeBody(BodyId body);
    bool contains(BodyId body) const;
    void* bodyUser(BodyId body) const;
    Pose bodyPose(BodyId body) const;
    // Teleports: no velocity is picked up from the jump, and interpolation restarts from here.
    void setBodyPose(BodyId body, const Pose& pose);
    // The pose blended between the last two steps by alpha (0 = previous step, 1 = last step); the last
    // step's pose when interpolation is off.
    Pose interpolatedBodyPose(BodyId body, float alpha) const;
    float mass(BodyId body) const;
    void setMass(BodyId body, float kg);
    glm::vec3 linearVelocity(BodyId body) const;
    void setLinearVelocity(BodyId body, glm::vec3 metresPerSecond);
    glm::vec3 angularVelocity(BodyId body) const;
    void setAngularVelocity(BodyId body, glm::vec3 radiansPerSecond);
    // World-space force in N at the centre of mass and torque in N·m, applied over the next step.
    void addForce(BodyId body, glm::vec3 force);
    void addTorque(BodyId body, glm::vec3 torque);
    bool usesGravity(BodyId body) const;
    void setUseGravity(BodyId body, bool useGravity);
    // Rates in 1/s: velocities decay as exp(-rate × time).
    void setDamping(BodyId body, float linear, float angular);
    glm::vec3 centerOfMass(BodyId body) const;
    // Body-local; cheap enough for every frame. The body does not move and keeps its motion.
    void setCenterOfMass(BodyId body, glm::vec3 local);
    bool isKinematic(BodyId body) const;
    // Either way at any time; the body leaves with zero velocities.
    void setKinematic(BodyId body, bool kinematic);
    bool interpolates(BodyId body) const;
    void setInterpolate(BodyId body, bool interpolate);

    // Colliders.
    ColliderId addCollider(const ColliderDesc& desc);
    void removeCollider(ColliderId collider);
    bool contains(ColliderId collider) const;
    void* colliderUser(ColliderId collider) const;
    BodyId colliderBody(ColliderId collider) const;
    // Moves the collider onto another body (or none: static), keeping its local pose.
    void setColliderBody(ColliderId collider, BodyId body);
    Pose colliderLocalPose(ColliderId collider) const;
    void setColliderLocalPose(ColliderId collider, const Pose& localPose);
    void setColliderShape(ColliderId collider, const Shape& shape, glm::vec3 scale);
    bool colliderEnabled(ColliderId collider) const;
    void setColliderEnabled(ColliderId collider, bool enabled);
    bool isTrigger(ColliderId collider) const;
    void setColliderTrigger(ColliderId collider, bool trigger);
    int colliderLayer(ColliderId collider) const;
    void setColliderLayer(ColliderId collider, int layer);
    // World-space bounds of the collider's shape where it stands now.
    Aabb colliderBounds(ColliderId collider) const;

    // The first collider along the ray, if any.
    std::optional<RayHit> raycast(const RayQuery& ray) const;
    // The first collider the moving sphere touches, if any; `point` is where it touches. A collider the
    // sphere already touches where it starts stops it there (distance 0); one that holds its centre
    // is passed over.
    std::optional<RayHit> sphereCast(const SphereCastQuery& sphere) const;

    // Characters. Their position is the capsule centre's.
    CharacterId addCharacter(const CharacterDesc& desc);
    void removeCharacter(CharacterId character);
    bool contains(CharacterId character) const;
    void* characterUser(CharacterId character) const;
    ColliderId characterCollider(CharacterId character) const;
    glm::vec3 characterPosition(CharacterId character) const;
    void setCharacterPosition(CharacterId character, glm::vec3 position);
    // Moves by the displacement exactly as asked: gravity is the caller's part (see simpleMove). A
    // character whose capsule collider is disabled stays where it is and meets nothing.
    MoveResult move(CharacterId character, glm::vec3 displacement);
    // Moves at a horizontal velocity for dt seconds and adds the character's own fall under gravity,
    // which restarts from zero whenever it is grounded.
    MoveResult simpleMove(CharacterId character, glm::vec3 velocity, float dt);
    bool isGrounded(CharacterId character) const;

    // Vehicles. Wheels are numbered in the order of VehicleDesc::wheels.
    VehicleId addVehicle(const VehicleDesc& desc);
    void removeVehicle(VehicleId vehicle);
    bool contains(VehicleId vehicle) const;
    void* vehicleUser(VehicleId vehicle) const;
    int wheelCount(VehicleId vehicle) const;
    void setSteerAngle(VehicleId vehicle, int wheel, float degrees);
    void setMotorTorque(VehicleId vehicle, int wheel, float newtonMetres);
    void setBrakeTorque(VehicleId vehicle, int wheel, float newtonMetres);
    WheelState wheel(VehicleId vehicle, int wheel) const;

    struct Impl;
    // The Bullet side (bullet/WorldImpl.hpp), for benchmarks that step the same world bare.
    const Impl& internals() const { return *impl_; }

  private:
    std::unique_ptr<Impl> impl_;
};

} // namespace engine::physics
