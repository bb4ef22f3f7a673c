/*
 * Creates, moves and tunes rigid bodies, keeping Bullet's copy of each in line with its record. A
 * pose in the interface is that of the body origin, whereas Bullet places a body by its centre of
 * mass; poseOf and centreFrame convert between the two. Mass changes reach Bullet through
 * refreshMass and gravity changes through applyGravity. The record keeps the real mass and gravity
 * choice while a body is kinematic, which is what lets it turn dynamic again.
 */
#include "engine/physics/World.hpp"
#include "engine/physics/bullet/Checks.hpp"
#include "engine/physics/bullet/Convert.hpp"
#include "engine/physics/bullet/WorldImpl.hpp"

#include <algorithm>
#include <cmath>

namespace engine::physics {

using namespace bullet;

namespace {

// Bullet scales velocity by (1 - d)^dt each step; our rates are exponential decays per second.
btScalar bulletDamping(float rate) {
    // Setting (1 - d)^dt equal to exp(-rate × dt) gives this d, whatever the step length. A rate
    // of 0 gives 0; a rate of 1 gives about 0.632, which leaves about 0.368 of the velocity after
    // one second.
    return 1 - std::exp(-rate);
}

void checkDamping(std::string_view where, float linear, float angular) {
    requireFinite(where, "linear damping", linear);
    requireFinite(where, "angular damping", angular);
    if (linear < 0 || angular < 0) fail(where, "damping must not be negative");
}

Motion motionOf(const BodyRec& body) {
    return body.kinematic ? Motion::Kinematic : Motion::Dynamic;
}

} // namespace

// Steps back from the centre of mass to the origin. With the centre at (0, 5, 0), no rotation and
// centerOfMass (0, 1, 0), the origin is (0, 4, 0). The rotation needs no change because the two
// frames differ only by an offset.
Pose World::Impl::poseOf(const BodyRec& body) {
    const btTransform& centre = body.rigid->getWorldTransform();
    return {toGlm(centre.getOrigin() - centre.getBasis() * toBt(body.centerOfMass)),
            toGlm(centre.getRotation())};
}

// The inverse of poseOf: an unrotated origin at (0, 4, 0) with centerOfMass (0, 1, 0) gives the
// centre (0, 5, 0).
btTransform World::Impl::centreFrame(const Pose& pose, glm::vec3 centerOfMass) {
    return toBt(pose) * btTransform(btQuaternion::getIdentity(), toBt(centerOfMass));
}

// Call this after any change to the mass, the kinematic flag or the compound's children, since the
// inertia depends on all three. Raising bodyKinds makes wakeBodiesNear rebuild its list of dynamic
// bodies.
void World::Impl::refreshMass(BodyRec& body) {
    // A mass of 0 makes Bullet count the body as static.
    ++bodyKinds;
    btVector3 inertia(0, 0, 0);
    if (body.kinematic) {
        body.rigid->setMassProps(0, inertia);
    } else {
        // Bullet takes the inertia of the compound's bounding box, which moving the centre of mass
        // does not change.
        body.compound->calculateLocalInertia(body.mass, inertia);
        body.rigid->setMassProps(body.mass, inertia);
    }
    // setMassProps changes only the body-local inertia; this turns it into the world-space tensor
    // that torques use.
    body.rigid->updateInertiaTensor();
}

void World::Impl::applyGravity(BodyRec& body) {
    btRigidBody& rigid = *body.rigid;
    // A vehicle's chassis takes its gravity from driveWheels instead, just before its wheels act, so
    // that brakes and springs answer the whole step's pull and a parked car does not creep downhill.
    if (body.useGravity && !body.vehicle) {
        rigid.setFlags(rigid.getFlags() & ~BT_DISABLE_WORLD_GRAVITY);
        rigid.setGravity(toBt(kGravity));
    } else {
        // The flag keeps the world from giving it gravity again when it is added back.
        rigid.setFlags(rigid.getFlags() | BT_DISABLE_WORLD_GRAVITY);
        rigid.setGravity(btVector3(0, 0, 0));
    }
}

// Only colliders with an object of their own need placing; the solid ones move with the compound.
void World::Impl::placeAttachedObjects(BodyRec& body) {
    for (ColliderRec* collider : body.colliders)
        if (collider->object) placeStandalone(*collider);
}

BodyId World::addBody(const BodyDesc& desc) {
    constexpr std::string_view where = "addBody";
    // Every value is checked before a record is made or a number used, so a throw here leaves the
    // world as it was.
    const Pose pose = checkedPose(where, desc.pose);
    requirePositive(where, "mass", desc.mass);
    requireFinite(where, "centre of mass", desc.centerOfMass);
    checkDamping(where, desc.linearDamping, desc.angularDamping);

    Impl& w = *impl_;
    auto body = std::make_unique<BodyRec>();
    body->id = BodyId{w.nextBody++};
    body->user = desc.user;
    body->mass = desc.mass;
    body->centerOfMass = desc.centerOfMass;
    body->kinematic = desc.kinematic;
    body->interpolate = desc.interpolate;
    body->useGravity = desc.useGravity;
    body->previousPose = pose;
    body->compound = std::make_unique<btCompoundShape>();
    btRigidBody::btRigidBodyConstructionInfo info(0, nullptr, body->compound.get());
    info.m_startWorldTransform = Impl::centreFrame(pose, desc.centerOfMass);
    info.m_linearDamping = bulletDamping(desc.linearDamping);
    info.m_angularDamping = bulletDamping(desc.angularDamping);
    body->rigid = std::make_unique<btRigidBody>(info);
    // The tag and the pointers in it refer to the heap record, whose address stays the same when
    // the unique_ptr moves into the map.
    body->tag = {motionOf(*body), false, body.get(), nullptr, body.get()};
    body->rigid->setUserPointer(&body->tag);
    if (desc.kinematic)
        body->rigid->setCollisionFlags(body->rigid->getCollisionFlags() |
                                       btCollisionObject::CF_KINEMATIC_OBJECT);
    // The mass has to be set before the body is added, because Bullet sorts it into its static or
    // moving set at that moment.
    w.refreshMass(*body);
    w.world.addRigidBody(body->rigid.get(), btBroadphaseProxy::DefaultFilter, btBroadphaseProxy::AllFilter);
    // Has to follow addRigidBody, which gives a dynamic body the world's gravity; with useGravity
    // off, this call takes it away again.
    w.applyGravity(*body);
    if (desc.kinematic) body->rigid->forceActivationState(DISABLE_DEACTIVATION);

    const BodyId id = body->id;
    w.bodies.emplace(id.value, std::move(body));
    ++w.bodyKinds;
    return id;
}

void World::removeBody(BodyId id) {
    Impl& w = *impl_;
    BodyRec& body = w.body(id, "removeBody");
    // The vehicle goes first, while the chassis it is built on still exists.
    if (body.vehicle) w.destroyVehicle(*body.vehicle);
    const Pose pose = Impl::poseOf(body);
    // A copy, because setBody erases each collider from body.colliders while the loop runs.
    const std::vector<ColliderRec*> colliders = body.colliders;
    for (ColliderRec* collider : colliders) {
        const Pose local = collider->localPose;
        // Without a body the local pose is read as a world pose, so the two are combined here. An
        // unrotated body at (10, 0, 0) with a collider at local (1, 0, 0) leaves it at (11, 0, 0).
        collider->localPose = {pose.position + pose.rotation * local.position,
                               pose.rotation * local.rotation};
        w.setBody(*collider, nullptr);
    }
    // Bullet must let go of its raw pointer before the erase below frees the body.
    w.world.removeRigidBody(body.rigid.get());
    w.bodies.erase(id.value);
    ++w.bodyKinds;
}

bool World::contains(BodyId id) const {
    return impl_->bodies.count(id.value) != 0;
}

void* World::bodyUser(BodyId id) const {
    return impl_->body(id, "bodyUser").user;
}

Pose World::bodyPose(BodyId id) const {
    return Impl::poseOf(impl_->body(id, "bodyPose"));
}

void World::setBodyPose(BodyId id, const Pose& pose) {
    constexpr std::string_view where = "setBodyPose";
    Impl& w = *impl_;
    BodyRec& body = w.body(id, where);
    const Pose checked = checkedPose(where, pose);
    const btTransform centre = Impl::centreFrame(checked, body.centerOfMass);
    body.rigid->setWorldTransform(centre);
    // Kinematic bodies take their velocity from the interpolation transform: matching it makes this a
    // jump, not a motion.
    body.rigid->setInterpolationWorldTransform(centre);
    body.rigid->activate(true);
    // Refreshes the broadphase box at once, so that queries made before the next step find the
    // body at its new place.
    w.world.updateSingleAabb(body.rigid.get());
    body.previousPose = checked;
    w.placeAttachedObjects(body);
}

// Between x = 2 and x = 4 an alpha of 0.25 gives 2.5. The clamp rules out extrapolation: an alpha
// of 1.5 gives the last step's pose.
Pose World::interpolatedBodyPose(BodyId id, float alpha) const {
    const BodyRec& body = impl_->body(id, "interpolatedBodyPose");
    const Pose current = Impl::poseOf(body);
    if (!body.interpolate) return current;
    const float t = std::clamp(alpha, 0.0f, 1.0f);
    return {glm::mix(body.previousPose.position, current.position, t),
            glm::slerp(body.previousPose.rotation, current.rotation, t)};
}

float World::mass(BodyId id) const {
    return impl_->body(id, "mass").mass;
}

// On a kinematic body the new mass is only recorded, and refreshMass keeps Bullet's at 0 until
// setKinematic turns the body dynamic.
void World::setMass(BodyId id, float kg) {
    BodyRec& body = impl_->body(id, "setMass");
    requirePositive("setMass", "mass", kg);
    body.mass = kg;
    impl_->refreshMass(body);
    body.rigid->activate(true);
}

glm::vec3 World::linearVelocity(BodyId id) const {
    return toGlm(impl_->body(id, "linearVelocity").rigid->getLinearVelocity());
}

void World::setLinearVelocity(BodyId id, glm::vec3 velocity) {
    BodyRec& body = impl_->body(id, "setLinearVelocity");
    requireFinite("setLinearVelocity", "velocity", velocity);
    if (body.kinematic) return; // a kinematic body moves only when its pose is set
    body.rigid->setLinearVelocity(toBt(velocity));
    body.rigid->activate(true);
}

glm::vec3 World::angularVelocity(BodyId id) const {
    return toGlm(impl_->body(id, "angularVelocity").rigid->getAngularVelocity());
}

void World::setAngularVelocity(BodyId id, glm::vec3 velocity) {
    BodyRec& body = impl_->body(id, "setAngularVelocity");
    requireFinite("setAngularVelocity", "angular velocity", velocity);
    if (body.kinematic) return;
    body.rigid->setAngularVelocity(toBt(velocity));
    body.rigid->activate(true);
}

void World::addForce(BodyId id, glm::vec3 force) {
    BodyRec& body = impl_->body(id, "addForce");
    requireFinite("addForce", "force", force);
    if (body.kinematic) return;
    // Forces add up until the step clears them, so two calls with 10 N the same way push with 20
    // N. Waking the body matters because Bullet does not move a sleeping one.
    body.rigid->applyCentralForce(toBt(force));
    body.rigid->activate(true);
}

void World::addTorque(BodyId id, glm::vec3 torque) {
    BodyRec& body = impl_->body(id, "addTorque");
    requireFinite("addTorque", "torque", torque);
    if (body.kinematic) return;
    body.rigid->applyTorque(toBt(torque));
    body.rigid->activate(true);
}

bool World::usesGravity(BodyId id) const {
    return impl_->body(id, "usesGravity").useGravity;
}

// On a vehicle's chassis this changes the record, but applyGravity keeps Bullet's own gravity off
// either way.
void World::setUseGravity(BodyId id, bool useGravity) {
    BodyRec& body = impl_->body(id, "setUseGravity");
    body.useGravity = useGravity;
    impl_->applyGravity(body);
    body.rigid->activate(true);
}

void World::setDamping(BodyId id, float linear, float angular) {
    BodyRec& body = impl_->body(id, "setDamping");
    checkDamping("setDamping", linear, angular);
    body.rigid->setDamping(bulletDamping(linear), bulletDamping(angular));
}

glm::vec3 World::centerOfMass(BodyId id) const {
    return impl_->body(id, "centerOfMass").centerOfMass;
}

void World::setCenterOfMass(BodyId id, glm::vec3 local) {
    Impl& w = *impl_;
    BodyRec& body = w.body(id, "setCenterOfMass");
    requireFinite("setCenterOfMass", "centre of mass", local);
    // An unchanged value costs only this comparison, which suits callers that set it every frame.
    if (local == body.centerOfMass) return;

    // Has to be read before centerOfMass changes: poseOf uses that field, and reading it later
    // would shift the body's origin.
    const Pose pose = Impl::poseOf(body);
    const btVector3 oldCentre = body.rigid->getCenterOfMassPosition();
    body.centerOfMass = local;
    btCompoundShape& compound = *body.compound;
    // Children are stored relative to the centre of mass, so every one needs a new transform.
    // Passing false puts off the bounding box, which is then worked out once after the loop.
    for (int i = 0; i < compound.getNumChildShapes(); ++i)
        compound.updateChildTransform(
            i, Impl::childTransform(*static_cast<ColliderRec*>(compound.getChildShape(i)->getUserPointer())),
            false);
    compound.recalculateLocalAabb();

    // The same pose seen from the new centre. If the body spins at (0, 2, 0) rad/s and the centre
    // moves by (1, 0, 0) in world space, the cross product adds (0, 0, -2) m/s to the linear
    // velocity.
    const btTransform centre = Impl::centreFrame(pose, local);
    // The new centre keeps the velocity that point of the body already had.
    const btVector3 velocity = body.rigid->getLinearVelocity() +
                               body.rigid->getAngularVelocity().cross(centre.getOrigin() - oldCentre);
    body.rigid->setWorldTransform(centre);
    body.rigid->setInterpolationWorldTransform(centre);
    if (!body.kinematic) body.rigid->setLinearVelocity(velocity);
    w.world.updateSingleAabb(body.rigid.get());
    // Bullet measures wheel mounts from the centre of mass, while the record keeps them from the
    // body origin. They are worked out again from the record, so repeated changes do not pile up
    // rounding errors.
    if (body.vehicle) {
        for (std::size_t i = 0; i < body.vehicle->wheels.size(); ++i)
            body.vehicle->vehicle->getWheelInfo(static_cast<int>(i)).m_chassisConnectionPointCS =
                toBt(body.vehicle->wheels[i].connection - local);
    }
}

bool World::isKinematic(BodyId id) const {
    return impl_->body(id, "isKinematic").kinematic;
}

void World::setKinematic(BodyId id, bool kinematic) {
    Impl& w = *impl_;
    BodyRec& body = w.body(id, "setKinematic");
    // Setting the same state again must not reach the code below, which would stop the body.
    if (body.kinematic == kinematic) return;
    btRigidBody& rigid = *body.rigid;
    // Bullet only re-sorts a body between its static and moving sets when it is added again.
    w.world.removeRigidBody(&rigid);
    body.kinematic = kinematic;
    const int flags = rigid.getCollisionFlags();
    rigid.setCollisionFlags(kinematic ? flags | btCollisionObject::CF_KINEMATIC_OBJECT
                                      : flags & ~btCollisionObject::CF_KINEMATIC_OBJECT);
    ++w.bodyKinds;
    // The flags and the mass must both be in place before addRigidBody, which sorts the body by
    // them.
    w.refreshMass(body);
    // Whichever way it turns, the body leaves at rest rather than with what it last had or picked up
    // from being moved.
    const btVector3 zero(0, 0, 0);
    rigid.setLinearVelocity(zero);
    rigid.setAngularVelocity(zero);
    rigid.clearForces();
    rigid.setInterpolationWorldTransform(rigid.getWorldTransform());
    rigid.setInterpolationLinearVelocity(zero);
    rigid.setInterpolationAngularVelocity(zero);
    body.tag.motion = motionOf(body);
    // Triggers on the body have tags of their own, filled when they were attached, so the new
    // motion is copied to each.
    for (ColliderRec* collider : body.colliders)
        collider->tag.motion = body.tag.motion;
    // Adding a dynamic body hands it the world's gravity unless applyGravity has set the flag
    // against it, so the gravity choice survives the switch.
    w.world.addRigidBody(&rigid, btBroadphaseProxy::DefaultFilter, btBroadphaseProxy::AllFilter);
    // A vehicle's chassis must not fall asleep: its wheels push it through an action Bullet does not
    // count as activity.
    rigid.forceActivationState(kinematic || body.vehicle ? DISABLE_DEACTIVATION : ACTIVE_TAG);
    // Starts the rest timer afresh, so time counted earlier cannot put the body to sleep early.
    rigid.setDeactivationTime(0);
    if (body.vehicle) w.setActing(*body.vehicle, !kinematic);
}

bool World::interpolates(BodyId id) const {
    return impl_->body(id, "interpolates").interpolate;
}

void World::setInterpolate(BodyId id, bool interpolate) {
    BodyRec& body = impl_->body(id, "setInterpolate");
    body.interpolate = interpolate;
    // The pose from before the last step is dropped, so the blend starts from where the body is
    // now.
    body.previousPose = Impl::poseOf(body);
}

} // namespace engine::physics
