#pragma once

#include "engine/core/Math.hpp"

namespace engine {

class GameObject;
class Collider;
class RigidBody;
class CharacterController;

// What a component hears when its body starts touching another collider.
struct Collision {
    Collider* collider = nullptr;    // the other collider
    GameObject* gameObject = nullptr; // the other body's object, or the collider's when it has no body
    RigidBody* rigidbody = nullptr;   // the other body, if any
    Vec3 point{0.0f};
    Vec3 relativeVelocity{0.0f};
};

// What a component hears when its character controller bumps into a collider while moving.
struct ControllerColliderHit {
    CharacterController* controller = nullptr;
    Collider* collider = nullptr;
    GameObject* gameObject = nullptr; // the collider's object
    Vec3 point{0.0f};
    Vec3 normal{0.0f};
    Vec3 moveDirection{0.0f};
    float moveLength = 0.0f;
};

} // namespace engine
