#pragma once

#include "engine/physics/World.hpp"
#include "engine/physics/bullet/ContactTracker.hpp"
#include "engine/physics/bullet/PairFilter.hpp"
#include "engine/physics/bullet/Records.hpp"

#include <btBulletDynamicsCommon.h>
#include <cstdint>
#include <map>
#include <memory>
#include <string_view>
#include <vector>

namespace engine::physics {

// The Bullet side of World; the public calls in World*.cpp work on it.
struct World::Impl {
    Impl();
    ~Impl();

    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    bullet::PairFilter pairFilter;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
    bullet::ContactTracker contacts;

    // Keyed by handle value, so every walk over them runs in creation order.
    std::map<std::uint32_t, std::unique_ptr<bullet::BodyRec>> bodies;
    std::map<std::uint32_t, std::unique_ptr<bullet::ColliderRec>> colliders;
    std::map<std::uint32_t, std::unique_ptr<bullet::CharacterRec>> characters;
    std::map<std::uint32_t, std::unique_ptr<bullet::VehicleRec>> vehicles;
    std::uint32_t nextBody = 1;
    std::uint32_t nextCollider = 1;
    std::uint32_t nextCharacter = 1;
    std::uint32_t nextVehicle = 1;
    // The bodies a moved collider may wake (neither static nor kinematic), listed again after bodies
    // come, go or change kind: most scenes have few, and moving colliders ask for them twice a move.
    std::vector<btRigidBody*> wakeable;
    std::uint64_t bodyKinds = 0;      // grows whenever a body comes, goes or changes kind
    std::uint64_t wakeableOf = ~0ull; // bodyKinds when `wakeable` was listed

    bullet::BodyRec& body(BodyId id, std::string_view where) const;
    bullet::ColliderRec& collider(ColliderId id, std::string_view where) const;
    bullet::CharacterRec& character(CharacterId id, std::string_view where) const;
    bullet::VehicleRec& vehicle(VehicleId id, std::string_view where) const;
    // Whether two colliders are still close enough to go on touching (World.cpp).
    bool near(std::uint32_t a, std::uint32_t b) const;

    // Bodies (WorldBodies.cpp).
    static Pose poseOf(const bullet::BodyRec& body);
    static btTransform centreFrame(const Pose& pose, glm::vec3 centerOfMass);
    void refreshMass(bullet::BodyRec& body);
    void applyGravity(bullet::BodyRec& body);
    void placeAttachedObjects(bullet::BodyRec& body);

    // Colliders (WorldColliders.cpp). A collider is in the world while it is attached; any change to
    // what it is (shape, trigger, body, enabled) detaches and attaches it again.
    ColliderId createCollider(const ColliderDesc& desc, bullet::CharacterRec* character,
                              std::string_view where);
    void destroyCollider(bullet::ColliderRec& collider);
    static btTransform childTransform(const bullet::ColliderRec& collider);
    static btTransform worldTransform(const bullet::ColliderRec& collider);
    void attach(bullet::ColliderRec& collider);
    void detach(bullet::ColliderRec& collider);
    void wakeBodiesNear(const bullet::ColliderRec& collider);
    void setBody(bullet::ColliderRec& collider, bullet::BodyRec* body);
    void placeStandalone(bullet::ColliderRec& collider);

    // Vehicles (WorldVehicles.cpp).
    void destroyVehicle(bullet::VehicleRec& vehicle);
    void setActing(bullet::VehicleRec& vehicle, bool acting);
    void driveWheels(bullet::VehicleRec& vehicle, float dt);
    void readWheels(bullet::VehicleRec& vehicle, float dt);
};

} // namespace engine::physics
