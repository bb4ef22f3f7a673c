/*
 * Runs a scene's physics step and decides when the world may change. fixedStep pushes component
 * state into the world, steps it, then pulls poses back and sends reports, holding locked_ from
 * just before the step until unlockAndApply. Changes that arrive meanwhile wait in queued_ through
 * whenUnlocked, while worldForChange throws instead of waiting. syncTransforms and collidersUnder
 * also serve ray and sphere casts made between steps.
 */
#include "engine/physics/PhysicsSystem.hpp"

#include "engine/core/Engine.hpp"
#include "engine/physics/CharacterController.hpp"
#include "engine/physics/PhysicsEntries.hpp"
#include "engine/physics/RigidBody.hpp"
#include "engine/physics/WheelCollider.hpp"
#include "engine/platform/Log.hpp"

namespace engine {

PhysicsSystem::PhysicsSystem(Scene& scene) : scene_(scene) {}

PhysicsSystem::~PhysicsSystem() {
    // The scene takes every component out before its systems go; anything left must not point here.
    for (auto& e : colliders_)
        e->component.physics_ = nullptr;
    for (auto& e : bodies_)
        e->component.physics_ = nullptr;
    for (auto& e : characters_)
        e->component.physics_ = nullptr;
    for (auto& e : wheels_)
        e->component.physics_ = nullptr;
}

void PhysicsSystem::frameStart() {
    // A frame too short for a fixed step still has its physics phase for the direct events.
    if (!direct_.empty() && scene_.engine().clock().fixedStepsThisFrame() == 0) deliverDirect();
}

void PhysicsSystem::fixedStep(float dt) {
    if (!direct_.empty()) deliverDirect();
    syncTransforms();
    buildVehicles();
    // Must follow buildVehicles, which gives wheels their vehicle and index: a wheel without a
    // vehicle is skipped, so a new car would miss its first inputs.
    pushWheelInputs();
    locked_ = true;
    world_.step(dt);
    pullBodies();
    reportStep();
    unlockAndApply();
}

physics::World& PhysicsSystem::worldForChange(std::string_view what) {
    if (locked_)
        throw std::logic_error(
            "physics world changed (" + std::string(what) +
            ") while it steps or reports; queue the change with PhysicsSystem::whenUnlocked");
    return world_;
}

void PhysicsSystem::whenUnlocked(std::function<void()> change) {
    if (locked_)
        queued_.push_back(std::move(change));
    else
        change();
}

void PhysicsSystem::change(const Component& by, std::function<void(physics::World&)> change) {
    // The component is held by reference, so it must still exist when a queued change runs.
    whenUnlocked([this, &by, change = std::move(change)] { guarded(by, [&] { change(world_); }); });
}

void PhysicsSystem::unlockAndApply() {
    // Cleared before the queue runs, so a queued change that makes further changes gets through at
    // once instead of being queued again or throwing.
    locked_ = false;
    std::vector<std::function<void()>> queued;
    queued.swap(queued_);
    for (auto& change : queued)
        change();
}

void PhysicsSystem::syncTransforms() {
    if (locked_) return;
    pushBodies();
    pushColliders();
    pushCharacters();
}

void PhysicsSystem::collidersUnder(const GameObject& root, std::vector<physics::ColliderId>& ids) const {
    const auto under = [&root](const Component& c) {
        // Climbs from the component's object towards the top, so root itself counts, as does a
        // collider several levels below it.
        for (const GameObject* o = &c.gameObject(); o; o = o->parentObject())
            if (o == &root) return true;
        return false;
    };
    for (const auto& e : colliders_)
        if (e->id && under(e->component)) ids.push_back(e->id);
    for (const auto& e : characters_)
        if (e->component.worldId_ && under(e->component)) ids.push_back(e->component.worldId_);
}

void PhysicsSystem::logOnce(const Component& component, std::string_view problem) {
    // emplace reports false for a pair already present, so two different problems on one component
    // give two log lines and a repeat gives none.
    if (!logged_.emplace(&component, std::string(problem)).second) return;
    scene_.engine().log().write(std::string(component.typeName()) + " on " + component.gameObject().path() +
                                ": " + std::string(problem));
}

} // namespace engine
