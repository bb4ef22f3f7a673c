/*
 * Makes colliders and decides how each stands in Bullet. A solid collider on a body becomes a
 * child of that body's compound shape; a trigger, a character's capsule or a collider without a
 * body gets a collision object of its own. attach and detach handle both forms, so a change of
 * body, shape or trigger flag detaches the collider, edits the record and attaches it again. A new
 * local pose is applied in place. A disabled collider keeps its record but has no part in the
 * Bullet world.
 */
#include "engine/physics/World.hpp"
#include "engine/physics/bullet/Checks.hpp"
#include "engine/physics/bullet/Convert.hpp"
#include "engine/physics/bullet/WorldImpl.hpp"

#include <algorithm>
#include <string>

namespace engine::physics {

using namespace bullet;

namespace {

// No body means static, which passes. A mesh is refused on kinematic bodies as well as dynamic
// ones.
void requireStaticMesh(std::string_view where, const Shape& shape, const BodyRec* body) {
    if (body && std::holds_alternative<MeshShape>(shape))
        fail(where, "a mesh collider cannot move with body " + std::to_string(body->id.value) +
                        "; mesh colliders are static only");
}

// The character holds a raw pointer to its capsule and reads its position from it, so removing or
// moving the capsule through the collider calls would break the character. Enabling and changing
// the layer do not go through this check.
void requireNotCapsule(std::string_view where, const ColliderRec& collider) {
    if (collider.character)
        fail(where, "collider " + std::to_string(collider.id.value) + " is the capsule of character " +
                        std::to_string(collider.character->id.value) + "; use the character calls");
}

} // namespace

// The compound's origin is the centre of mass. With the centre at (0.2, 0, 0), an unrotated
// collider at local (1, 0, 0) sits at (0.8, 0, 0) in the compound. The collider must have a body.
btTransform World::Impl::childTransform(const ColliderRec& collider) {
    return btTransform(btQuaternion::getIdentity(), toBt(-collider.body->centerOfMass)) *
           toBt(collider.localPose);
}

// Goes through the body origin, so the centre of mass plays no part. It reads only the records and
// the body's transform, and so works for detached colliders too.
btTransform World::Impl::worldTransform(const ColliderRec& collider) {
    if (!collider.body) return toBt(collider.localPose);
    return toBt(poseOf(*collider.body)) * toBt(collider.localPose);
}

// Wakes the dynamic bodies whose bounds meet the collider's, so that nothing sleeps on or in a
// collider that has come, gone or moved.
void World::Impl::wakeBodiesNear(const ColliderRec& collider) {
    // The list of dynamic bodies is kept between calls and rebuilt when bodyKinds has moved on. It
    // holds raw pointers, so code that adds or removes a body or changes its kind must raise
    // bodyKinds, or a freed body could be woken.
    if (wakeableOf != bodyKinds) {
        wakeable.clear();
        for (const auto& [id, body] : bodies)
            if (!body->rigid->isStaticOrKinematicObject()) wakeable.push_back(body->rigid.get());
        wakeableOf = bodyKinds;
    }
    if (wakeable.empty()) return;
    btVector3 min, max;
    // Uses the place where the collider stands now, so a caller that moves one has to call before
    // and after the move.
    collider.built.shape->getAabb(worldTransform(collider), min, max);
    // What a walk of the broadphase's trees would wake: the bodies whose broadphase box the collider's meets.
    const btDbvtVolume box = btDbvtVolume::FromMM(min, max);
    for (btRigidBody* rigid : wakeable) {
        // The cast needs the broadphase to be Bullet's dynamic tree one. A body that is out of the
        // world has no proxy and is skipped.
        const auto* proxy = static_cast<const btDbvtProxy*>(rigid->getBroadphaseHandle());
        if (proxy && Intersect(proxy->leaf->volume, box)) rigid->activate(true);
    }
}

// Needs a collider with its own object. Both transforms are set alike so that the move is not
// taken for a velocity, and the box is refreshed here because the world does not do so for static
// objects.
void World::Impl::placeStandalone(ColliderRec& collider) {
    const btTransform transform = worldTransform(collider);
    collider.object->setWorldTransform(transform);
    collider.object->setInterpolationWorldTransform(transform);
    world.updateSingleAabb(collider.object.get());
}

// Does nothing for a disabled or already attached collider, so callers need not check first.
void World::Impl::attach(ColliderRec& collider) {
    if (!collider.enabled || collider.attached) return;
    btCollisionShape* shape = collider.built.shape.get();
    BodyRec* body = collider.body;
    if (body && !collider.trigger) {
        // The new child changes the compound's bounding box, and with it the body's inertia and
        // broadphase box, so both are worked out again.
        body->compound->addChildShape(childTransform(collider), shape);
        refreshMass(*body);
        body->rigid->activate(true);
        world.updateSingleAabb(body->rigid.get());
    } else {
        // Triggers get an object of their own because Bullet's contact response is per object, not per
        // compound child; a trigger on a body follows it after every step and every jump.
        const Motion motion = body                 ? body->tag.motion
                              : collider.character ? Motion::Kinematic
                                                   : Motion::Static;
        // A trigger on a body shares its owner with the body's own tag, and a capsule is owned by
        // its character. A collider with neither is its own owner.
        const void* owner = body                 ? static_cast<const void*>(body)
                            : collider.character ? static_cast<const void*>(collider.character)
                                                 : static_cast<const void*>(&collider);
        collider.tag = {motion, collider.trigger, owner, &collider, body};
        collider.object = std::make_unique<btCollisionObject>();
        collider.object->setCollisionShape(shape);
        collider.object->setUserPointer(&collider.tag);
        // A trigger on a dynamic body is marked kinematic too, because placeStandalone moves it
        // and not Bullet's solver.
        int flags = motion == Motion::Static ? btCollisionObject::CF_STATIC_OBJECT
                                             : btCollisionObject::CF_KINEMATIC_OBJECT;
        if (collider.trigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
        collider.object->setCollisionFlags(flags);
        collider.object->setWorldTransform(worldTransform(collider));
        collider.object->setInterpolationWorldTransform(worldTransform(collider));
        world.addCollisionObject(collider.object.get(), btBroadphaseProxy::DefaultFilter,
                                 btBroadphaseProxy::AllFilter);
        // Static objects sleep so that pairs with sleeping bodies are skipped, as Bullet does for its
        // own static bodies; moving ones stay awake so their pairs are always tested.
        collider.object->forceActivationState(motion == Motion::Static ? ISLAND_SLEEPING
                                                                       : DISABLE_DEACTIVATION);
    }
    collider.attached = true;
    wakeBodiesNear(collider);
}

void World::Impl::detach(ColliderRec& collider) {
    if (!collider.attached) return;
    wakeBodiesNear(collider);
    // The object itself tells which form the collider took; setBody and setColliderTrigger
    // therefore detach before they change the fields attach chose by.
    if (collider.object) {
        world.removeCollisionObject(collider.object.get());
        collider.object.reset();
    } else {
        BodyRec& body = *collider.body;
        // The child is found by its shape pointer, which works because each collider builds its
        // own shape.
        body.compound->removeChildShape(collider.built.shape.get());
        refreshMass(body);
        body.rigid->activate(true);
        world.updateSingleAabb(body.rigid.get());
    }
    collider.attached = false;
}

// detach needs the old body to take the child out of its compound, so it runs before the pointer
// changes. A null body makes the collider static, with its local pose read as a world pose.
void World::Impl::setBody(ColliderRec& collider, BodyRec* body) {
    detach(collider);
    if (collider.body) std::erase(collider.body->colliders, &collider);
    collider.body = body;
    if (body) {
        auto& list = body->colliders;
        // Keeps the list sorted by handle whatever order colliders arrive in: adding 5 to 3 and 7
        // gives 3, 5, 7. Loops over the body's colliders thus run in a repeatable order.
        list.insert(
            std::upper_bound(list.begin(), list.end(), &collider,
                             [](const ColliderRec* a, const ColliderRec* b) { return a->id < b->id; }),
            &collider);
    }
    attach(collider);
}

ColliderId World::Impl::createCollider(const ColliderDesc& desc, CharacterRec* character,
                                       std::string_view where) {
    const Pose pose = checkedPose(where, desc.localPose);
    requireLayer(where, desc.layer);
    // An empty handle means no body, while one that is set but unknown throws.
    BodyRec* owner = desc.body ? &body(desc.body, where) : nullptr;
    requireStaticMesh(where, desc.shape, owner);

    auto collider = std::make_unique<ColliderRec>();
    // The shape is built before a number is taken or the record stored, so bad shape data leaves
    // no half-made collider behind.
    collider->built = buildShape(desc.shape, desc.scale, where);
    collider->id = ColliderId{nextCollider++};
    collider->shape = desc.shape;
    collider->scale = desc.scale;
    collider->localPose = pose;
    collider->enabled = desc.enabled;
    collider->trigger = desc.trigger;
    collider->layer = desc.layer;
    collider->user = desc.user;
    collider->character = character;
    // Leads from a compound's child back to its record; setCenterOfMass depends on it.
    collider->built.shape->setUserPointer(collider.get());
    ColliderRec& rec = *collider;
    colliders.emplace(rec.id.value, std::move(collider));
    setBody(rec, owner);
    return rec.id;
}

// Erasing the record frees the collider, so the reference passed in must not be used afterwards.
void World::Impl::destroyCollider(ColliderRec& collider) {
    detach(collider);
    if (collider.body) std::erase(collider.body->colliders, &collider);
    colliders.erase(collider.id.value);
}

ColliderId World::addCollider(const ColliderDesc& desc) {
    return impl_->createCollider(desc, nullptr, "addCollider");
}

void World::removeCollider(ColliderId id) {
    ColliderRec& collider = impl_->collider(id, "removeCollider");
    requireNotCapsule("removeCollider", collider);
    impl_->destroyCollider(collider);
}

bool World::contains(ColliderId id) const {
    return impl_->colliders.count(id.value) != 0;
}

void* World::colliderUser(ColliderId id) const {
    return impl_->collider(id, "colliderUser").user;
}

BodyId World::colliderBody(ColliderId id) const {
    const ColliderRec& collider = impl_->collider(id, "colliderBody");
    return collider.body ? collider.body->id : BodyId{};
}

void World::setColliderBody(ColliderId id, BodyId bodyId) {
    constexpr std::string_view where = "setColliderBody";
    ColliderRec& collider = impl_->collider(id, where);
    requireNotCapsule(where, collider);
    BodyRec* body = bodyId ? &impl_->body(bodyId, where) : nullptr;
    // Returning early here spares an unchanged collider the detach and attach, which would wake
    // the bodies around it.
    if (body == collider.body) return;
    requireStaticMesh(where, collider.shape, body);
    impl_->setBody(collider, body);
}

Pose World::colliderLocalPose(ColliderId id) const {
    return impl_->collider(id, "colliderLocalPose").localPose;
}

void World::setColliderLocalPose(ColliderId id, const Pose& localPose) {
    constexpr std::string_view where = "setColliderLocalPose";
    Impl& w = *impl_;
    ColliderRec& collider = w.collider(id, where);
    requireNotCapsule(where, collider);
    const Pose pose = checkedPose(where, localPose);
    // Nothing in Bullet needs moving; attach reads the new pose from the record when the collider
    // is enabled.
    if (!collider.attached) {
        collider.localPose = pose;
        return;
    }
    // The first call wakes what rested on the old place and the one at the end what the collider
    // now meets.
    w.wakeBodiesNear(collider);
    collider.localPose = pose;
    if (collider.object) {
        w.placeStandalone(collider);
    } else {
        BodyRec& body = *collider.body;
        btCompoundShape& compound = *body.compound;
        // The child's index is not stored, since removals can change it, so it is searched for.
        // Passing true updates the compound's box, which refreshMass needs next.
        for (int i = 0; i < compound.getNumChildShapes(); ++i)
            if (compound.getChildShape(i) == collider.built.shape.get())
                compound.updateChildTransform(i, Impl::childTransform(collider), true);
        w.refreshMass(body);
        body.rigid->activate(true);
        w.world.updateSingleAabb(body.rigid.get());
    }
    w.wakeBodiesNear(collider);
}

void World::setColliderShape(ColliderId id, const Shape& shape, glm::vec3 scale) {
    constexpr std::string_view where = "setColliderShape";
    Impl& w = *impl_;
    ColliderRec& collider = w.collider(id, where);
    requireNotCapsule(where, collider);
    requireStaticMesh(where, shape, collider.body);
    // Built while the old shape is still in use: if this throws, the collider stays as it was.
    BuiltShape built = buildShape(shape, scale, where);
    // Must come before the old shape is replaced, because Bullet still points to it and detach
    // finds the child by it.
    w.detach(collider);
    collider.shape = shape;
    collider.scale = scale;
    collider.built = std::move(built);
    collider.built.shape->setUserPointer(&collider);
    w.attach(collider);
}

bool World::colliderEnabled(ColliderId id) const {
    return impl_->collider(id, "colliderEnabled").enabled;
}

void World::setColliderEnabled(ColliderId id, bool enabled) {
    Impl& w = *impl_;
    ColliderRec& collider = w.collider(id, "setColliderEnabled");
    if (collider.enabled == enabled) return;
    // Has to be set before attach, which returns at once for a disabled collider.
    collider.enabled = enabled;
    if (enabled)
        w.attach(collider);
    else
        w.detach(collider);
}

bool World::isTrigger(ColliderId id) const {
    return impl_->collider(id, "isTrigger").trigger;
}

void World::setColliderTrigger(ColliderId id, bool trigger) {
    constexpr std::string_view where = "setColliderTrigger";
    Impl& w = *impl_;
    ColliderRec& collider = w.collider(id, where);
    requireNotCapsule(where, collider);
    if (collider.trigger == trigger) return;
    // The flag decides between a compound child and an object of its own, so the collider is taken
    // out under the old value and put back under the new one.
    w.detach(collider);
    collider.trigger = trigger;
    w.attach(collider);
}

int World::colliderLayer(ColliderId id) const {
    return impl_->collider(id, "colliderLayer").layer;
}

void World::setColliderLayer(ColliderId id, int layer) {
    ColliderRec& collider = impl_->collider(id, "setColliderLayer");
    requireLayer("setColliderLayer", layer);
    collider.layer = layer;
}

// Worked out from the record rather than from the broadphase, so it also answers for a disabled
// collider.
Aabb World::colliderBounds(ColliderId id) const {
    const ColliderRec& collider = impl_->collider(id, "colliderBounds");
    btVector3 min, max;
    collider.built.shape->getAabb(Impl::worldTransform(collider), min, max);
    return {toGlm(min), toGlm(max)};
}

} // namespace engine::physics
