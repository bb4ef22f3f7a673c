/*
 * Rebuilds a game physics world object by object in a plain Bullet world, then replays recorded
 * motion in it. The constructor copies the collision objects in the source's order and notes the
 * indices of those that are not dynamic bodies. record() reads the source's transforms at these
 * indices and step() writes one such set back before simulating, so the source's array must keep
 * its order.
 */
#include "BareWorld.hpp"

#include "engine/physics/World.hpp"
#include "engine/physics/bullet/PairFilter.hpp"
#include "engine/physics/bullet/WorldImpl.hpp"

namespace app::bench {
namespace {

const btCollisionObjectArray& objectsOf(const engine::physics::World& world) {
    return world.internals().world.getCollisionObjectArray();
}

bool isDynamicBody(const btCollisionObject& object) {
    return btRigidBody::upcast(&object) != nullptr && !object.isStaticOrKinematicObject();
}

} // namespace

BareWorld::BareWorld(const engine::physics::World& source) {
    const btDiscreteDynamicsWorld& from = source.internals().world;
    world_.setGravity(from.getGravity());
    // The same pairs as the game's world: its filter reads the copies' tags, which are the source's.
    broadphase_.getOverlappingPairCache()->setOverlapFilterCallback(&pairFilter_);
    world_.setForceUpdateAllAabbs(false);
    const btCollisionObjectArray& objects = objectsOf(source);
    for (int i = 0; i < objects.size(); ++i) {
        const btCollisionObject& object = *objects[i];
        const btBroadphaseProxy* proxy = object.getBroadphaseHandle();
        const int group = proxy ? proxy->m_collisionFilterGroup : btBroadphaseProxy::DefaultFilter;
        const int mask = proxy ? proxy->m_collisionFilterMask : btBroadphaseProxy::AllFilter;
        if (const btRigidBody* body = btRigidBody::upcast(&object)) {
            // Bullet stores the inverse mass: 0.25 gives 4, while 0, an immovable body, stays 0
            // instead of dividing by zero.
            const float mass = body->getInvMass() > 0 ? 1.0f / body->getInvMass() : 0.0f;
            // Without a motion state, the start transform set below decides where the body stands.
            // The cast only meets Bullet's signature, as the shape is shared, not copied.
            btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, const_cast<btCollisionShape*>(body->getCollisionShape()),
                                                          body->getLocalInertia());
            info.m_startWorldTransform = body->getWorldTransform();
            info.m_linearDamping = body->getLinearDamping();
            info.m_angularDamping = body->getAngularDamping();
            info.m_friction = body->getFriction();
            info.m_restitution = body->getRestitution();
            auto copy = std::make_unique<btRigidBody>(info);
            // Must precede addRigidBody, which sorts static bodies from the rest by these flags.
            // The constructor marks a massless body static, even one that is kinematic in the
            // source.
            copy->setCollisionFlags(body->getCollisionFlags());
            copy->setActivationState(body->getActivationState());
            copy->setLinearVelocity(body->getLinearVelocity());
            copy->setAngularVelocity(body->getAngularVelocity());
            copy->setGravity(body->getGravity());
            // Also needed before adding: addRigidBody gives a dynamic body the world's gravity
            // unless BT_DISABLE_WORLD_GRAVITY is set, and then the gravity copied above stays.
            copy->setFlags(body->getFlags());
            copy->setUserPointer(body->getUserPointer());
            world_.addRigidBody(copy.get(), group, mask);
            objects_.push_back(std::move(copy));
        } else {
            auto copy = std::make_unique<btCollisionObject>();
            copy->setCollisionShape(const_cast<btCollisionShape*>(object.getCollisionShape()));
            copy->setWorldTransform(object.getWorldTransform());
            copy->setCollisionFlags(object.getCollisionFlags());
            copy->setActivationState(object.getActivationState());
            copy->setUserPointer(object.getUserPointer());
            world_.addCollisionObject(copy.get(), group, mask);
            objects_.push_back(std::move(copy));
        }
        // Each pass appends exactly one copy, so this index equals i and fits both arrays.
        if (!isDynamicBody(object)) moved_.push_back(objects_.size() - 1);
    }
}

BareWorld::~BareWorld() {
    // objects_ is declared after world_ and so destroyed first; without this loop the world would
    // be torn down holding freed objects.
    for (auto& object : objects_)
        world_.removeCollisionObject(object.get());
}

bool BareWorld::record(const engine::physics::World& source) {
    const btCollisionObjectArray& objects = objectsOf(source);
    if (static_cast<std::size_t>(objects.size()) != objects_.size()) return false;
    std::vector<btTransform> poses;
    poses.reserve(moved_.size());
    for (std::size_t index : moved_)
        poses.push_back(objects[static_cast<int>(index)]->getWorldTransform());
    steps_.push_back(std::move(poses));
    return true;
}

void BareWorld::step(float dt) {
    if (!steps_.empty()) {
        const std::vector<btTransform>& poses = steps_[next_];
        for (std::size_t i = 0; i < moved_.size(); ++i) {
            btCollisionObject& object = *objects_[moved_[i]];
            if (object.getWorldTransform() == poses[i]) continue;
            object.setWorldTransform(poses[i]);
            // Bullet refreshes the bounds of active objects only; a moved static collider needs its own.
            if (!object.isActive()) world_.updateSingleAabb(&object);
        }
        next_ = (next_ + 1) % steps_.size();
    }
    // With zero substeps allowed, Bullet advances once by exactly dt instead of accumulating time
    // into fixed steps.
    world_.stepSimulation(dt, 0, dt);
}

} // namespace app::bench
