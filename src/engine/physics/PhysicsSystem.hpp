#pragma once

#include "engine/core/Scene.hpp"
#include "engine/physics/World.hpp"

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

class CharacterController;
class Collider;
class RigidBody;
class WheelCollider;

// The physics of one scene: owns the world, keeps it in step with the components and the
// transforms, and reports contacts, trigger entries and controller hits to the components.
//
// Each fixed step: direct events queued for this frame are delivered; transforms moved by game
// code reach the world (kinematic bodies, teleported dynamic bodies and characters, colliders
// moved or rescaled, fields changed); vehicles are built or rebuilt; wheel inputs are read; the
// world steps; dynamic bodies write their poses back; contact and trigger reports go out.
// While the world steps and its reports go out it is locked: changes that components make then
// (hiding objects, disabling colliders, switching bodies to kinematic, moves) are queued and
// applied once the reports are out, in the order they were made.
class PhysicsSystem : public SceneSystem {
  public:
    explicit PhysicsSystem(Scene& scene);
    ~PhysicsSystem() override;
    PhysicsSystem(const PhysicsSystem&) = delete;
    PhysicsSystem& operator=(const PhysicsSystem&) = delete;

    // The scene's system, if it has one.
    static PhysicsSystem* of(Scene& scene) { return scene.system<PhysicsSystem>(); }

    void frameStart() override;
    void fixedStep(float dt) override;
    // Interpolating dynamic bodies are drawn between their last two step poses (Scene::drawnPoses).
    void afterFixedSteps() override;

    // For reads; changes go through the components.
    const physics::World& world() const { return world_; }
    // The world for a change, which must not come while it is locked.
    physics::World& worldForChange(std::string_view what);
    // Runs a change to the world for a component now, or once the step's reports are out when the
    // world is locked. A value the world refuses (not finite, out of range) is logged once, not thrown.
    void change(const Component& by, std::function<void(physics::World&)> change);
    // Brings transforms moved by game code into the world now, as the next step would (ray casts
    // and bounds see the scene as it stands). Does nothing while the world is locked.
    void syncTransforms();
    // Appends the world's handles of every collider (character capsules included) on `root` and
    // its children.
    void collidersUnder(const GameObject& root, std::vector<physics::ColliderId>& ids) const;

    // Direct events, as the scenario runner sends them: delivered in the next frame's physics
    // phase (at the start of its first fixed step, or with no step at all when it has none).
    void queueContact(GameObject& receiver, Collider& other);
    void queueTrigger(GameObject& receiver, Collider& other);
    void queueBump(CharacterController& receiver, Collider& other);

    // Membership, called by the components as they are enabled, disabled and destroyed.
    void add(Collider& collider);
    void remove(Collider& collider);
    void add(RigidBody& body);
    void remove(RigidBody& body);
    void add(CharacterController& controller);
    void remove(CharacterController& controller);
    void add(WheelCollider& wheel);
    void remove(WheelCollider& wheel);

    // A body's fields or kinematic flag changed: the world takes them now (or once unlocked).
    void refresh(RigidBody& body);
    // A character move, done at once (or once unlocked), its hits reported to the controller's object.
    // With `underGravity` the displacement is a horizontal speed for this frame, as simpleMove takes it.
    void move(CharacterController& controller, Vec3 displacement, bool underGravity);

    struct BodyEntry;
    struct ColliderEntry;
    struct CharacterEntry;
    struct WheelEntry;
    struct DirectEvent;

  private:
    // Runs `change` now, or once the step's reports are out when the world is locked.
    void whenUnlocked(std::function<void()> change);

    // Membership (PhysicsMembership.cpp).
    void addNow(Collider& collider);
    void removeNow(Collider& collider);
    void addNow(RigidBody& body);
    void removeNow(RigidBody& body);
    void addNow(CharacterController& controller);
    void removeNow(CharacterController& controller);
    void addNow(WheelCollider& wheel);
    void removeNow(WheelCollider& wheel);
    RigidBody* bodyFor(const Collider& collider) const;
    RigidBody* bodyFor(const GameObject& object) const;
    BodyEntry* entryOf(const RigidBody* body) const;
    void reattachColliders();
    void reattachWheels();
    physics::Pose placement(ColliderEntry& entry);
    void build(ColliderEntry& entry);
    void place(ColliderEntry& entry);
    void reshape(ColliderEntry& entry);

    // Keeping the world in step (PhysicsSync.cpp).
    void pushFields(BodyEntry& entry);
    void pushBodies();
    void pushColliders();
    void pushCharacters();
    void pullBodies();
    void teleport(CharacterController& controller);
    void placeObject(CharacterController& controller);
    // Runs a change the world may refuse (bad values from game code or scenes): a refusal is logged
    // once per component and problem, and the rest of the game goes on.
    template <class F> void guarded(const Component& component, F&& change);
    void logOnce(const Component& component, std::string_view problem);

    // Vehicles (PhysicsVehicles.cpp).
    void buildVehicles();
    void pushWheelInputs();

    // Reports (PhysicsReports.cpp).
    void deliverDirect();
    void reportStep();
    void reportHits(CharacterController& controller, const physics::MoveResult& result);
    void unlockAndApply();

    Scene& scene_;
    physics::World world_;
    bool locked_ = false;
    std::vector<std::function<void()>> queued_;
    std::vector<std::unique_ptr<BodyEntry>> bodies_; // in the order they joined
    std::vector<std::unique_ptr<ColliderEntry>> colliders_;
    std::vector<std::unique_ptr<CharacterEntry>> characters_;
    std::vector<std::unique_ptr<WheelEntry>> wheels_;
    std::vector<DirectEvent> direct_;
    std::set<std::pair<const Component*, std::string>> logged_;
};

} // namespace engine
