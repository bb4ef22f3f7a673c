#pragma once

#include "engine/physics/Character.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/physics/Vehicle.hpp"
#include "engine/physics/bullet/ShapeBuilder.hpp"

#include <BulletCollision/CollisionDispatch/btCollisionObject.h>
#include <BulletCollision/CollisionShapes/btCompoundShape.h>
#include <BulletDynamics/Dynamics/btRigidBody.h>
#include <BulletDynamics/Vehicle/btRaycastVehicle.h>
#include <memory>
#include <vector>

// What the world keeps for each of its objects. Every btCollisionObject's user pointer is its ObjectTag.
namespace engine::physics::bullet {

enum class Motion { Static, Kinematic, Dynamic };

struct BodyRec;
struct CharacterRec;
struct ColliderRec;
struct VehicleRec;

struct ObjectTag {
    Motion motion = Motion::Static;
    bool trigger = false;
    const void* owner = nullptr;     // objects of one owner (a body, a character) never pair
    ColliderRec* collider = nullptr; // the collider of a one-collider object; null for a body's compound
    BodyRec* body = nullptr;         // the body the object moves with, if any
};

inline const ObjectTag& tagOf(const btCollisionObject& object) {
    return *static_cast<const ObjectTag*>(object.getUserPointer());
}

struct ColliderRec {
    ColliderId id;
    Shape shape;
    glm::vec3 scale{1.0f};
    Pose localPose;
    bool enabled = true;
    bool trigger = false;
    int layer = 0;
    void* user = nullptr;
    BodyRec* body = nullptr;
    CharacterRec* character = nullptr; // set for a character's capsule
    BuiltShape built;                  // its user pointer is this record
    // In the world either as a child of the body's compound (solid colliders on a body) or as an
    // object of its own (static colliders, triggers, character capsules).
    bool attached = false;
    std::unique_ptr<btCollisionObject> object;
    ObjectTag tag;
};

struct BodyRec {
    BodyId id;
    void* user = nullptr;
    float mass = 1.0f;
    glm::vec3 centerOfMass{0.0f};
    bool kinematic = false;
    bool interpolate = false;
    bool useGravity = true;
    // The motion at the start of the last step: for interpolation and for the velocities of contacts,
    // which the step has already resolved.
    Pose previousPose;
    btVector3 velocityBefore{0, 0, 0};
    btVector3 spinBefore{0, 0, 0};
    btVector3 centreBefore{0, 0, 0};
    // The rigid body's transform is the centre of mass frame; children sit at -centerOfMass from it.
    std::unique_ptr<btCompoundShape> compound;
    std::unique_ptr<btRigidBody> rigid;
    ObjectTag tag;
    std::vector<ColliderRec*> colliders; // every collider on the body, attached or not, by handle
    VehicleRec* vehicle = nullptr;
};

struct CharacterRec {
    CharacterId id;
    CharacterDesc desc;
    glm::vec3 position{0.0f};
    bool grounded = false;
    float fallSpeed = 0.0f; // m/s along up, kept by simpleMove
    ColliderRec* capsule = nullptr;
};

struct WheelControl {
    float steerDegrees = 0.0f;
    float motorTorque = 0.0f;
    float brakeTorque = 0.0f;
    float rpm = 0.0f;
    bool grounded = false;
    btScalar lastRotation = 0.0f;
};

struct VehicleRec {
    VehicleId id;
    void* user = nullptr;
    BodyRec* chassis = nullptr;
    std::vector<WheelDesc> wheels;
    std::vector<WheelControl> controls;
    std::unique_ptr<btVehicleRaycaster> raycaster;
    std::unique_ptr<btRaycastVehicle> vehicle;
    bool acting = false; // simulated each step (only while the chassis is dynamic)
};

// The collider a hit or contact point names: a one-collider object's own, or the compound child at
// childIndex. Null when the index does not name a child.
ColliderRec* colliderAt(const btCollisionObject& object, int childIndex);

} // namespace engine::physics::bullet
