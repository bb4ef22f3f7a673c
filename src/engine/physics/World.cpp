/*
 * Builds and tears down the Bullet world, turns handles into records and runs the fixed step.
 * Public calls reach a record through the Impl accessors, which do not return for an unknown
 * handle, so the code behind them works on plain references. A step saves each body's motion, lets
 * the vehicles push, runs Bullet once, then brings attached objects and wheels up to date before
 * contacts are gathered.
 */
#include "engine/physics/World.hpp"

#include "engine/physics/bullet/Checks.hpp"
#include "engine/physics/bullet/Convert.hpp"
#include "engine/physics/bullet/WorldImpl.hpp"

#include <string>

namespace engine::physics {

using namespace bullet;

namespace {

// The lookup relies on fail throwing: if it returned, the end iterator would be dereferenced
// below. The names of the kind and of the caller serve the error message only.
template <class Rec, class Id>
Rec& find(const std::map<std::uint32_t, std::unique_ptr<Rec>>& records, Id id, const char* kind,
          std::string_view where) {
    const auto it = records.find(id.value);
    if (it == records.end())
        fail(where,
             std::string("unknown ") + kind + " " + std::to_string(id.value) + " (removed or never made)");
    return *it->second;
}

} // namespace

World::Impl::Impl() {
    // Bullet keeps just the pointer, so pairFilter has to live as long as the pair cache does.
    broadphase.getOverlappingPairCache()->setOverlapFilterCallback(&pairFilter);
    world.setGravity(toBt(kGravity));
    // Static objects never move by themselves; the calls that move them refresh their bounds.
    world.setForceUpdateAllAabbs(false);
}

// Bullet's world holds raw pointers, so objects are taken out before their records are freed. A
// solid collider on a body has no object of its own and leaves with the body's compound.
World::Impl::~Impl() {
    for (auto& [id, collider] : colliders)
        if (collider->object) world.removeCollisionObject(collider->object.get());
    for (auto& [id, body] : bodies)
        world.removeRigidBody(body->rigid.get());
}

BodyRec& World::Impl::body(BodyId id, std::string_view where) const {
    return find(bodies, id, "body", where);
}

ColliderRec& World::Impl::collider(ColliderId id, std::string_view where) const {
    return find(colliders, id, "collider", where);
}

CharacterRec& World::Impl::character(CharacterId id, std::string_view where) const {
    return find(characters, id, "character", where);
}

VehicleRec& World::Impl::vehicle(VehicleId id, std::string_view where) const {
    return find(vehicles, id, "vehicle", where);
}

// Compares bounding boxes, not exact shapes. One box is grown by the full distance on each side,
// so a gap of 0.015 m still counts as near and one of 0.03 m does not. A removed or detached
// collider is near nothing.
bool World::Impl::near(std::uint32_t a, std::uint32_t b) const {
    // How far apart (m) two colliders that touched may drift before they count as parted.
    constexpr btScalar kReleaseDistance = 0.02f;
    const auto first = colliders.find(a);
    const auto second = colliders.find(b);
    if (first == colliders.end() || second == colliders.end()) return false;
    const ColliderRec& c0 = *first->second;
    const ColliderRec& c1 = *second->second;
    if (!c0.attached || !c1.attached) return false;
    btVector3 min0, max0, min1, max1;
    c0.built.shape->getAabb(worldTransform(c0), min0, max0);
    c1.built.shape->getAabb(worldTransform(c1), min1, max1);
    const btVector3 slack(kReleaseDistance, kReleaseDistance, kReleaseDistance);
    return TestAabbAgainstAabb2(min0 - slack, max0 + slack, min1, max1);
}

World::World() : impl_(std::make_unique<Impl>()) {}

World::~World() = default;

void World::step(float dt) {
    requirePositive("step", "dt", dt);
    Impl& w = *impl_;
    // These values must be saved before the wheels or Bullet change them; previousPose is also
    // where interpolatedBodyPose starts its blend.
    for (auto& [id, body] : w.bodies) {
        body->previousPose = Impl::poseOf(*body);
        body->velocityBefore = body->rigid->getLinearVelocity();
        body->spinBefore = body->rigid->getAngularVelocity();
        body->centreBefore = body->rigid->getCenterOfMassPosition();
    }
    for (auto& [id, vehicle] : w.vehicles)
        w.driveWheels(*vehicle, dt);
    // No substeps: one call, one step of exactly dt.
    w.world.stepSimulation(dt, 0, dt);
    // Bullet does not carry the separate trigger objects along with their body, so they are
    // brought to its new pose here.
    for (auto& [id, body] : w.bodies)
        w.placeAttachedObjects(*body);
    for (auto& [id, vehicle] : w.vehicles)
        w.readWheels(*vehicle, dt);
    w.contacts.update(w.dispatcher,
                      [&w](const ContactTracker::Pair& pair) { return w.near(pair.low, pair.high); });
}

const std::vector<ContactEvent>& World::contactEvents() const {
    return impl_->contacts.contactEvents();
}

const std::vector<TriggerEvent>& World::triggerEvents() const {
    return impl_->contacts.triggerEvents();
}

} // namespace engine::physics
