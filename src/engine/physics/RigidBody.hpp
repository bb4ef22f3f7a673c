#pragma once

#include "engine/core/Schema.hpp"
#include "engine/physics/Types.hpp"

namespace engine {

class PhysicsSystem;

// A dynamic or kinematic body. Its object's transform follows the simulation; a
// kinematic body is moved only by its transform. Switching either way keeps the
// body where it stands; a body that turns dynamic starts at rest. Setting the
// transform of a dynamic body teleports it. The fields below may change at any
// time and are picked up before the next physics step.
class RigidBody : public Component {
    HC_COMPONENT(RigidBody)
  public:
    float mass = 1.0f;         // kg
    bool useGravity = true;    // falls under -9.81 m/s² on Y
    float drag = 0.0f;         // linear damping, 1/s
    float angularDrag = 0.05f; // angular damping, 1/s
    bool interpolate = false;  // drawn between physics steps for smooth motion

    bool isKinematic() const { return kinematic_; }
    void setKinematic(bool kinematic);
    Vec3 velocity() const;
    void setVelocity(const Vec3& metresPerSecond);
    Vec3 angularVelocity() const; // radians per second, world axes
    void setAngularVelocity(const Vec3& radiansPerSecond);
    void addTorque(const Vec3& newtonMetres); // world axes, over the next step
    void addForce(const Vec3& newtons);       // world axes, at the centre of mass, over the next step
    Vec3 centerOfMass() const;                // body-local, metres
    void setCenterOfMass(const Vec3& local);
    void setInterpolate(bool on);

    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;

  private:
    friend class PhysicsSystem;
    bool kinematic_ = false;           // scene field "isKinematic": moved only by its transform
    Vec3 centerOfMass_{0.0f};          // body-local, metres; kept while the body is out of the world
    PhysicsSystem* physics_ = nullptr; // the system whose world holds this body now
    physics::BodyId worldId_;
};

} // namespace engine
