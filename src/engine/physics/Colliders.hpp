#pragma once

#include "engine/core/Schema.hpp"

namespace engine {

class RigidBody;

// Axis-aligned bounds in world space.
struct Bounds {
    Vec3 min{0.0f};
    Vec3 max{0.0f};
    Vec3 center() const { return (min + max) * 0.5f; }
};

// A collider of its object. A collider on an object without a body belongs to the
// nearest RigidBody up the hierarchy, or is static. Disabling the component takes it
// out of collisions and ray casts; a trigger reports overlaps and does not collide.
class Collider : public Component {
public:
    bool isTrigger = false; // reports trigger-enter instead of colliding
    Vec3 center{0.0f};      // offset of the shape in the object's local space, metres

    // The body this collider moves with, if any.
    RigidBody* attachedRigidbody() const;
    // World bounds where the physics world has it now (its object's pose when it is not in a world).
    Bounds bounds() const;

    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;

protected:
    static void describeCollider(auto& s) { s.field("isTrigger", &Collider::isTrigger).field("center", &Collider::center); }
};

class BoxCollider : public Collider {
    HC_COMPONENT(BoxCollider)
public:
    Vec3 size{1.0f}; // edge lengths in the object's local space (scaled by the object), metres
};

class SphereCollider : public Collider {
    HC_COMPONENT(SphereCollider)
public:
    float radius = 0.5f; // metres, scaled by the object's largest scale axis
};

class CapsuleCollider : public Collider {
    HC_COMPONENT(CapsuleCollider)
public:
    float radius = 0.5f; // metres
    float height = 2.0f; // end to end, metres
    int direction = 1;   // axis of the capsule: 0 x, 1 y, 2 z
};

// A static triangle mesh made from the primitive of the object's MeshRenderer (roads, ramps).
class MeshCollider : public Collider {
    HC_COMPONENT(MeshCollider)
};

} // namespace engine
