// Keeping the world and the transforms in step: game code moves kinematic bodies, teleports the rest
// and changes fields between steps; the world moves dynamic bodies during them.

#include "engine/core/Engine.hpp"
#include "engine/physics/CharacterController.hpp"
#include "engine/physics/PhysicsEntries.hpp"
#include "engine/physics/RigidBody.hpp"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

namespace engine {

using physicsglue::samePose;
using physicsglue::worldPose;

namespace {

Mat4 poseMatrix(const physics::Pose& pose) {
    return glm::translate(Mat4(1.0f), pose.position) * glm::mat4_cast(pose.rotation);
}

// Whether any transform that placed the collider has been written since.
bool moved(const PhysicsSystem::ColliderEntry& e, const RigidBody* body) {
    if (body && body->transform().localScale() != e.bodyScale) return true;
    std::size_t i = 0;
    for (const GameObject* o = &e.component.gameObject(); o; o = o->parentObject()) {
        if (body && o == &body->gameObject()) continue;
        if (i == e.placedBy.size()) return true;
        const auto& [transform, stamp] = e.placedBy[i++];
        if (transform != &o->transform() || stamp != o->transform().changeStamp()) return true;
    }
    return i != e.placedBy.size();
}

} // namespace

void PhysicsSystem::pushFields(BodyEntry& e) {
    RigidBody& b = e.component;
    physics::World& world = worldForChange("change a body");
    if (b.kinematic_ != e.kinematic) {
        world.setKinematic(e.id, b.kinematic_);
        e.kinematic = b.kinematic_;
        // It stands where the world had it; a transform moved since is a move (kinematic) or a jump.
        e.pushed = world.bodyPose(e.id);
        e.pushedVersion = kNoWorldVersion;
    }
    if (b.mass != e.mass) {
        e.mass = b.mass;
        world.setMass(e.id, b.mass);
    }
    if (b.useGravity != e.useGravity) {
        e.useGravity = b.useGravity;
        world.setUseGravity(e.id, b.useGravity);
    }
    if (b.drag != e.drag || b.angularDrag != e.angularDrag) {
        e.drag = b.drag;
        e.angularDrag = b.angularDrag;
        world.setDamping(e.id, b.drag, b.angularDrag);
    }
    if (b.interpolate != e.interpolate) {
        e.interpolate = b.interpolate;
        world.setInterpolate(e.id, b.interpolate);
    }
}

void PhysicsSystem::refresh(RigidBody& b) {
    whenUnlocked([this, &b] {
        if (BodyEntry* e = entryOf(&b)) guarded(b, [&] { pushFields(*e); });
    });
}

void PhysicsSystem::pushBodies() {
    physics::World& world = worldForChange("push transforms");
    for (auto& e : bodies_) {
        guarded(e->component, [&] { pushFields(*e); });
        const Transform& t = e->component.transform();
        // Kinematic bodies follow their transform wherever it is (a moving parent included); dynamic
        // ones only jump when game code wrote their transform.
        if ((e->kinematic || t.changeStamp() != e->writtenStamp) && t.worldVersion() != e->pushedVersion) {
            const physics::Pose pose = worldPose(t);
            if (!samePose(pose, e->pushed)) guarded(e->component, [&] { world.setBodyPose(e->id, pose); });
            e->pushed = pose;
            e->pushedVersion = t.worldVersion();
        }
        e->writtenStamp = t.changeStamp();
    }
}

void PhysicsSystem::pullBodies() {
    for (auto& e : bodies_) {
        if (e->kinematic) continue;
        const physics::Pose pose = world_.bodyPose(e->id);
        Transform& t = e->component.transform();
        if (!samePose(pose, e->pushed)) t.setPositionAndRotation(pose.position, pose.rotation);
        e->pushed = pose;
        e->pushedVersion = kNoWorldVersion;
        e->writtenStamp = t.changeStamp();
    }
}

void PhysicsSystem::afterFixedSteps() {
    DrawnPoses& drawn = scene_.drawnPoses();
    drawn.clear();
    const float between = scene_.engine().clock().fixedStepFraction();
    for (auto& e : bodies_) {
        if (e->kinematic || !e->interpolate) continue;
        const Transform& t = e->component.transform();
        // Moved by game code since the last step: drawn where the code put it.
        if (t.changeStamp() != e->writtenStamp) continue;
        const physics::Pose last = world_.bodyPose(e->id);
        const physics::Pose shown = world_.interpolatedBodyPose(e->id, between);
        // The step's motion taken back by the share of it not yet due, applied to the transform's
        // own matrix so that scale and parents stay as they are.
        drawn.set(t, poseMatrix(shown) * glm::inverse(poseMatrix(last)) * t.localToWorldMatrix());
    }
}

void PhysicsSystem::pushColliders() {
    for (auto& e : colliders_) {
        const Collider& c = e->component;
        const bool placesMoved = c.transform().worldVersion() != e->placedVersion && moved(*e, e->body);
        if (placesMoved || c.center != e->center) {
            place(*e);
            if (c.transform().lossyScale() != e->scale) reshape(*e);
        }
        e->placedVersion = c.transform().worldVersion();
        if (c.shapeKey() != e->shapeKey) reshape(*e);
        if (!e->id) continue;
        physics::World& world = worldForChange("change a collider");
        if (c.isTrigger != e->trigger) {
            e->trigger = c.isTrigger;
            world.setColliderTrigger(e->id, c.isTrigger);
        }
        if (c.gameObject().layer() != e->layer) {
            e->layer = c.gameObject().layer();
            world.setColliderLayer(e->id, std::clamp(e->layer, 0, physics::kLayerCount - 1));
        }
    }
}

void PhysicsSystem::pushCharacters() {
    for (auto& e : characters_) {
        CharacterController& c = e->component;
        if (c.transform().changeStamp() != c.writtenStamp_) teleport(c);
    }
}

void PhysicsSystem::teleport(CharacterController& c) {
    const Transform& t = c.transform();
    guarded(c, [&] {
        worldForChange("place a character").setCharacterPosition(c.characterId_, t.transformPoint(c.center));
    });
    c.writtenStamp_ = t.changeStamp();
}

// The object goes where its capsule is.
void PhysicsSystem::placeObject(CharacterController& c) {
    Transform& t = c.transform();
    const Vec3 capsule = world_.characterPosition(c.characterId_);
    t.setPosition(capsule - t.rotation() * (t.lossyScale() * c.center));
    c.writtenStamp_ = t.changeStamp();
}

void PhysicsSystem::move(CharacterController& c, Vec3 displacement, bool underGravity) {
    whenUnlocked([this, &c, displacement, underGravity] {
        if (c.physics_ != this) return;
        if (c.transform().changeStamp() != c.writtenStamp_) teleport(c);
        const float dt = scene_.engine().clock().deltaTime();
        // A paused clock moves nothing, and simpleMove's fall needs time to pass.
        if (underGravity && dt <= 0.0f) return;
        physics::World& world = worldForChange("move a character");
        const Vec3 before = world.characterPosition(c.characterId_);
        physics::MoveResult result;
        guarded(c, [&] {
            result = underGravity
                         ? world.simpleMove(c.characterId_, {displacement.x, 0.0f, displacement.z}, dt)
                         : world.move(c.characterId_, displacement);
        });
        placeObject(c);
        c.velocity_ = dt > 0.0f ? (world.characterPosition(c.characterId_) - before) / dt : Vec3(0.0f);
        c.grounded_ = result.grounded;
        reportHits(c, result);
    });
}

} // namespace engine
