// Contact, trigger and controller-hit reports to the components, and the direct events that the
// scenario runner sends in their place.

#include "engine/physics/CharacterController.hpp"
#include "engine/physics/PhysicsEntries.hpp"
#include "engine/physics/RigidBody.hpp"

namespace engine {

namespace {

// Calls `hook` on every enabled component of an active object. The list is copied first: a hook
// may add components, and a hook that hides the object or disables a component stops the rest.
template <class F> void tell(GameObject& object, F&& hook) {
    std::vector<Component*> components;
    for (const auto& c : object.components())
        components.push_back(c.get());
    for (Component* c : components)
        if (c->isActiveAndEnabled()) hook(*c);
}

// A contact goes to the body's object; a collider without a body is its own object's.
GameObject& ownerOf(Collider& collider, RigidBody* body) {
    return body ? body->gameObject() : collider.gameObject();
}

// A trigger entry goes to the collider's object and, when it is another one, its body's.
template <class F> void tellTriggerSide(Collider& collider, RigidBody* body, F&& hook) {
    tell(collider.gameObject(), hook);
    if (body && &body->gameObject() != &collider.gameObject()) tell(body->gameObject(), hook);
}

} // namespace

void PhysicsSystem::reportStep() {
    // Copies: a hook may not change the world now, but the reports must not depend on that.
    const std::vector<physics::ContactEvent> contacts = world_.contactEvents();
    const std::vector<physics::TriggerEvent> triggers = world_.triggerEvents();
    for (const physics::ContactEvent& e : contacts) {
        auto* colliderA = static_cast<Collider*>(e.colliderUserA);
        auto* colliderB = static_cast<Collider*>(e.colliderUserB);
        auto* bodyA = static_cast<RigidBody*>(e.bodyUserA);
        auto* bodyB = static_cast<RigidBody*>(e.bodyUserB);
        GameObject& ownerA = ownerOf(*colliderA, bodyA);
        GameObject& ownerB = ownerOf(*colliderB, bodyB);
        const Collision toA{colliderB, &ownerB, bodyB, e.point, e.relativeVelocity};
        const Collision toB{colliderA, &ownerA, bodyA, e.point, -e.relativeVelocity};
        tell(ownerA, [&](Component& c) { c.onCollisionEnter(toA); });
        tell(ownerB, [&](Component& c) { c.onCollisionEnter(toB); });
    }
    for (const physics::TriggerEvent& e : triggers) {
        auto* trigger = static_cast<Collider*>(e.triggerUser);
        auto* other = static_cast<Collider*>(e.otherUser);
        tellTriggerSide(*trigger, static_cast<RigidBody*>(e.triggerBodyUser),
                        [&](Component& c) { c.onTriggerEnter(*other); });
        tellTriggerSide(*other, static_cast<RigidBody*>(e.otherBodyUser),
                        [&](Component& c) { c.onTriggerEnter(*trigger); });
    }
}

void PhysicsSystem::reportHits(CharacterController& controller, const physics::MoveResult& result) {
    for (const physics::ControllerHit& h : result.hits) {
        auto* collider = static_cast<Collider*>(h.colliderUser);
        const ControllerColliderHit hit{
            &controller, collider, &collider->gameObject(), h.point, h.normal, h.moveDirection, h.moveLength};
        tell(controller.gameObject(), [&](Component& c) { c.onControllerColliderHit(hit); });
    }
}

// ---- direct events ----

void PhysicsSystem::queueContact(GameObject& receiver, Collider& other) {
    direct_.push_back({DirectEvent::Kind::Contact, &receiver, &other});
}

void PhysicsSystem::queueTrigger(GameObject& receiver, Collider& other) {
    direct_.push_back({DirectEvent::Kind::Trigger, &receiver, &other});
}

void PhysicsSystem::queueBump(CharacterController& receiver, Collider& other) {
    direct_.push_back({DirectEvent::Kind::Bump, &receiver.gameObject(), &other});
}

void PhysicsSystem::deliverDirect() {
    std::vector<DirectEvent> events;
    events.swap(direct_);
    locked_ = true;
    for (const DirectEvent& e : events) {
        Collider& other = *e.other;
        const Bounds bounds = other.bounds();
        switch (e.kind) {
        case DirectEvent::Kind::Contact: {
            RigidBody* body = other.attachedRigidbody();
            const Collision collision{&other, &ownerOf(other, body), body, bounds.center(), Vec3(0.0f)};
            tell(*e.receiver, [&](Component& c) { c.onCollisionEnter(collision); });
            break;
        }
        case DirectEvent::Kind::Trigger:
            tell(*e.receiver, [&](Component& c) { c.onTriggerEnter(other); });
            break;
        case DirectEvent::Kind::Bump: {
            auto* controller = e.receiver->getComponent<CharacterController>();
            if (!controller) break;
            // Met at the point of the other's bounds nearest the capsule, moving the way it last moved.
            const Vec3 centre = controller->transform().transformPoint(controller->center);
            const Vec3 point = glm::clamp(centre, bounds.min, bounds.max);
            const Vec3 away = centre - point;
            const Vec3 normal = glm::length(away) > 0.0f ? glm::normalize(away) : kUp;
            const Vec3 velocity = controller->velocity();
            const Vec3 direction = glm::length(velocity) > 0.0f ? glm::normalize(velocity) : -normal;
            const ControllerColliderHit hit{controller, &other, &other.gameObject(), point, normal,
                                            direction,  0.0f};
            tell(*e.receiver, [&](Component& c) { c.onControllerColliderHit(hit); });
            break;
        }
        }
    }
    unlockAndApply();
}

} // namespace engine
