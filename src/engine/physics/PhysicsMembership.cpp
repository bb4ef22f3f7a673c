// Components joining and leaving the world, and colliders and wheels finding their body.

#include "engine/physics/CharacterController.hpp"
#include "engine/physics/PhysicsEntries.hpp"
#include "engine/physics/RigidBody.hpp"
#include "engine/physics/WheelCollider.hpp"

#include <algorithm>

namespace engine {

using physicsglue::relativePose;
using physicsglue::worldPose;

namespace {

// Matches by the component's address and returns an iterator, so that the caller can erase the
// entry; end() means the component never joined or has already left.
template <class Entry, class C>
auto findEntry(std::vector<std::unique_ptr<Entry>>& entries, const C& component) {
    return std::find_if(entries.begin(), entries.end(),
                        [&](const auto& e) { return &e->component == &component; });
}

// Forces a layer into the world's range: -1 becomes 0, and anything past the last layer becomes
// the last one.
int checkedLayer(int layer) {
    return std::clamp(layer, 0, physics::kLayerCount - 1);
}

} // namespace

// Changes from the components wait while the world is locked; what they do is decided when they run.
void PhysicsSystem::add(Collider& c) {
    // The component is captured by reference, so it has to exist still when a waiting change runs.
    whenUnlocked([this, &c] { addNow(c); });
}
void PhysicsSystem::remove(Collider& c) {
    whenUnlocked([this, &c] { removeNow(c); });
}
void PhysicsSystem::add(RigidBody& b) {
    whenUnlocked([this, &b] { addNow(b); });
}
void PhysicsSystem::remove(RigidBody& b) {
    whenUnlocked([this, &b] { removeNow(b); });
}
void PhysicsSystem::add(CharacterController& c) {
    whenUnlocked([this, &c] { addNow(c); });
}
void PhysicsSystem::remove(CharacterController& c) {
    whenUnlocked([this, &c] { removeNow(c); });
}
void PhysicsSystem::add(WheelCollider& w) {
    whenUnlocked([this, &w] { addNow(w); });
}
void PhysicsSystem::remove(WheelCollider& w) {
    whenUnlocked([this, &w] { removeNow(w); });
}

// Takes the nearest body, starting at the object itself. A body that is not in this world is
// passed over and the search goes on upwards, so a collider under a disabled body can belong to
// one higher up.
RigidBody* PhysicsSystem::bodyFor(const GameObject& object) const {
    for (const GameObject* o = &object; o; o = o->parentObject())
        if (RigidBody* body = o->getComponent<RigidBody>(); body && body->physics_ == this) return body;
    return nullptr;
}

RigidBody* PhysicsSystem::bodyFor(const Collider& collider) const {
    return collider.canMoveWithBody() ? bodyFor(collider.gameObject()) : nullptr;
}

// A null body gives a null entry, since no component has that address; callers pass the result of
// bodyFor without testing it.
PhysicsSystem::BodyEntry* PhysicsSystem::entryOf(const RigidBody* body) const {
    for (const auto& e : bodies_)
        if (&e->component == body) return e.get();
    return nullptr;
}

// ---- colliders ----

void PhysicsSystem::addNow(Collider& c) {
    // Tested when the change runs, not when it was asked for: a second add does nothing, nor does
    // one whose component was disabled while it waited.
    if (c.physics_ || !c.isActiveAndEnabled()) return;
    auto entry = std::make_unique<ColliderEntry>(c);
    entry->body = bodyFor(c);
    c.physics_ = this;
    build(*entry);
    // Kept even when build failed and left the id empty, so that pushColliders can try again once
    // the shape or scale changes.
    colliders_.push_back(std::move(entry));
}

// Where the collider's transforms put it relative to its body (the world when static), remembering
// what placed it so that the next steps can tell when it moved.
physics::Pose PhysicsSystem::placement(ColliderEntry& e) {
    const Collider& c = e.component;
    const Transform& t = c.transform();
    e.center = c.center;
    e.placedBy.clear();
    // The order, from the object upwards without the body's own object, has to match the walk in
    // moved(), which compares entry by entry. For a collider on a child of the body's object,
    // itself under a root, the list holds the child and the root.
    for (const GameObject* o = &c.gameObject(); o; o = o->parentObject())
        if (!e.body || o != &e.body->gameObject())
            e.placedBy.emplace_back(&o->transform(), o->transform().changeStamp());
    e.bodyScale = e.body ? e.body->transform().localScale() : Vec3(1.0f);
    const physics::Pose pose{t.transformPoint(c.center), t.rotation()};
    // With an unturned body at (10, 0, 0) and the collider's centre at (11, 2, 0), the local
    // position is (1, 2, 0).
    return e.body ? relativePose(worldPose(e.body->transform()), pose) : pose;
}

// Puts the collider into the world as it stands now; one whose shape cannot be built (a zero scale, a
// mesh collider without a mesh) stays out until its shape or scale changes.
void PhysicsSystem::build(ColliderEntry& e) {
    Collider& c = e.component;
    // Recorded before the attempt, so a shape that fails is not tried again each step while these
    // values stay the same.
    e.scale = c.transform().lossyScale();
    e.shapeKey = c.shapeKey();
    e.trigger = c.isTrigger;
    e.layer = c.gameObject().layer();
    physics::ColliderDesc desc;
    desc.localPose = placement(e);
    desc.scale = e.scale;
    desc.body = e.body ? e.body->worldId_ : physics::BodyId{};
    desc.trigger = e.trigger;
    // The entry keeps the layer unclamped, because pushColliders compares it with the object's
    // own; a clamped copy of an out-of-range layer would differ at every step.
    desc.layer = checkedLayer(e.layer);
    desc.user = &c;
    guarded(c, [&] {
        desc.shape = c.shape();
        e.id = worldForChange("add a collider").addCollider(desc);
        c.worldId_ = e.id;
    });
}

void PhysicsSystem::removeNow(Collider& c) {
    const auto it = findEntry(colliders_, c);
    if (it == colliders_.end()) return;
    // The id is empty while the shape could not be built; then the world has nothing to remove.
    if ((*it)->id) worldForChange("remove a collider").removeCollider((*it)->id);
    c.physics_ = nullptr;
    c.worldId_ = {};
    std::erase_if(logged_, [&](const auto& logged) { return logged.first == &c; });
    colliders_.erase(it);
}

// Moves the collider to where its transforms and its body put it now.
void PhysicsSystem::place(ColliderEntry& e) {
    physics::World& world = worldForChange("move a collider");
    // The body is settled first, because placement() below works out a pose relative to e.body.
    if (RigidBody* body = bodyFor(e.component); body != e.body) {
        e.body = body;
        if (e.id) world.setColliderBody(e.id, body ? body->worldId_ : physics::BodyId{});
    }
    const physics::Pose pose = placement(e);
    if (e.id) world.setColliderLocalPose(e.id, pose);
}

// Rebuilds the shape after its fields or its object's scale changed.
void PhysicsSystem::reshape(ColliderEntry& e) {
    Collider& c = e.component;
    if (!e.id) {
        build(e);
        return;
    }
    physics::World& world = worldForChange("reshape a collider");
    e.scale = c.transform().lossyScale();
    e.shapeKey = c.shapeKey();
    // guarded swallows the exception, so this flag is the only sign here that the new shape was
    // refused. The old shape is then taken out as well, and the next reshape goes through build.
    bool built = false;
    guarded(c, [&] {
        world.setColliderShape(e.id, c.shape(), e.scale);
        built = true;
    });
    if (built) return;
    world.removeCollider(e.id);
    e.id = {};
    c.worldId_ = {};
}

void PhysicsSystem::reattachColliders() {
    for (auto& e : colliders_)
        if (bodyFor(e->component) != e->body) place(*e);
}

// ---- bodies ----

void PhysicsSystem::addNow(RigidBody& b) {
    if (b.physics_ || !b.isActiveAndEnabled()) return;
    const Transform& t = b.transform();
    physics::BodyDesc desc;
    desc.pose = worldPose(t);
    desc.mass = b.mass;
    desc.centerOfMass = b.centerOfMass_;
    desc.kinematic = b.kinematic_;
    desc.interpolate = b.interpolate;
    desc.useGravity = b.useGravity;
    desc.linearDamping = b.drag;
    desc.angularDamping = b.angularDrag;
    desc.user = &b;
    physics::BodyId id;
    guarded(b, [&] { id = worldForChange("add a body").addBody(desc); });
    // physics_ stays null, so bodyFor ignores this body and a later add can try again.
    if (!id) return;
    auto entry = std::make_unique<BodyEntry>(b, id);
    // Stamp and pose match what the world was just given, so the next pushBodies does not take
    // joining for a move.
    entry->writtenStamp = t.changeStamp();
    entry->pushed = desc.pose;
    entry->mass = b.mass;
    entry->useGravity = b.useGravity;
    entry->drag = b.drag;
    entry->angularDrag = b.angularDrag;
    entry->interpolate = b.interpolate;
    entry->kinematic = b.kinematic_;
    bodies_.push_back(std::move(entry));
    b.physics_ = this;
    b.worldId_ = id;
    // Comes last: bodyFor needs physics_, place() needs worldId_, and reattachWheels needs the
    // entry in bodies_ to mark its vehicle stale.
    reattachColliders();
    reattachWheels();
}

void PhysicsSystem::removeNow(RigidBody& b) {
    const auto it = findEntry(bodies_, b);
    if (it == bodies_.end()) return;
    physics::World& world = worldForChange("remove a body");
    BodyEntry& entry = **it;
    if (entry.vehicle) world.removeVehicle(entry.vehicle);
    // Out of the search first, so that its colliders and wheels find the next body up (or none).
    b.physics_ = nullptr;
    b.worldId_ = {};
    reattachColliders();
    reattachWheels();
    // The colliders have been handed on by now, and the entry is erased only after the wheels let
    // go of it, since reattachWheels still looks it up.
    world.removeBody(entry.id);
    std::erase_if(logged_, [&](const auto& logged) { return logged.first == &b; });
    bodies_.erase(it);
}

// ---- characters ----

void PhysicsSystem::addNow(CharacterController& c) {
    if (c.physics_ || !c.isActiveAndEnabled()) return;
    const Transform& t = c.transform();
    const Vec3 scale = glm::abs(t.lossyScale());
    physics::CharacterDesc desc;
    desc.position = t.transformPoint(c.center);
    // The capsule stays round under uneven scale, and its height is never below its diameter.
    // Radius 0.5 and height 1 at scale (2, 1, 1) give radius 1 and height 2.
    desc.radius = c.radius * std::max(scale.x, scale.z);
    desc.height = std::max(c.height * scale.y, 2.0f * desc.radius);
    desc.stepOffset = c.stepOffset;
    desc.slopeLimit = c.slopeLimit;
    desc.layer = checkedLayer(c.gameObject().layer());
    // Reports cast this void pointer back to Collider*, so it has to be stored as exactly that
    // type.
    desc.user = static_cast<Collider*>(&c);
    physics::CharacterId id;
    guarded(c, [&] { id = worldForChange("add a character").addCharacter(desc); });
    if (!id) return;
    c.physics_ = this;
    c.characterId_ = id;
    c.worldId_ = world_.characterCollider(id);
    // Without this stamp pushCharacters would see a written transform and teleport the character.
    c.writtenStamp_ = t.changeStamp();
    c.grounded_ = false;
    characters_.push_back(std::make_unique<CharacterEntry>(CharacterEntry{c}));
}

void PhysicsSystem::removeNow(CharacterController& c) {
    const auto it = findEntry(characters_, c);
    if (it == characters_.end()) return;
    worldForChange("remove a character").removeCharacter(c.characterId_);
    c.physics_ = nullptr;
    c.characterId_ = {};
    c.worldId_ = {};
    c.grounded_ = false;
    c.velocity_ = Vec3(0.0f);
    std::erase_if(logged_, [&](const auto& logged) { return logged.first == &c; });
    characters_.erase(it);
}

// ---- wheels ----

void PhysicsSystem::addNow(WheelCollider& w) {
    if (w.physics_ || !w.isActiveAndEnabled()) return;
    RigidBody* body = bodyFor(w.gameObject());
    // Only marks the vehicle for rebuilding. With no body yet the wheel still joins, and
    // reattachWheels gives it one when a body arrives.
    if (BodyEntry* chassis = entryOf(body)) chassis->vehicleStale = true;
    w.physics_ = this;
    wheels_.push_back(std::make_unique<WheelEntry>(WheelEntry{w, body}));
}

void PhysicsSystem::removeNow(WheelCollider& w) {
    const auto it = findEntry(wheels_, w);
    if (it == wheels_.end()) return;
    if (BodyEntry* chassis = entryOf((*it)->body)) chassis->vehicleStale = true;
    w.physics_ = nullptr;
    w.vehicle_ = {};
    w.wheelIndex_ = -1;
    wheels_.erase(it);
}

void PhysicsSystem::reattachWheels() {
    for (auto& e : wheels_) {
        RigidBody* body = bodyFor(e->component.gameObject());
        if (body == e->body) continue;
        // Both vehicles change, the one losing the wheel and the one gaining it; either may be
        // missing. The wheel's old vehicle handle and index are cleared, as they belong to the
        // former chassis.
        if (BodyEntry* chassis = entryOf(e->body)) chassis->vehicleStale = true;
        if (BodyEntry* chassis = entryOf(body)) chassis->vehicleStale = true;
        e->body = body;
        e->component.vehicle_ = {};
        e->component.wheelIndex_ = -1;
    }
}

} // namespace engine
