#pragma once

#include "engine/core/Schema.hpp"
#include "engine/physics/Collider.hpp"

#include <optional>

namespace engine {

class PhysicsSystem;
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
// Its world shape follows its object's scale; shape fields, isTrigger and the object's
// layer may change at any time and are picked up before the next physics step.
class Collider : public Component {
    HC_COMPONENT_BASE(Collider)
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
    template <class T> static void describeCollider(Schema<T>& s) {
        s.field("isTrigger", static_cast<bool T::*>(&Collider::isTrigger))
            .field("center", static_cast<Vec3 T::*>(&Collider::center));
    }

    PhysicsSystem* physics_ = nullptr; // the system whose world holds this collider now
    physics::ColliderId worldId_;      // its collider there (a character's capsule for a controller)

  private:
    friend class PhysicsSystem;
    // The shape in the object's own units, before its scale.
    virtual physics::Shape shape() const = 0;
    // Changes whenever the shape fields do, so the world can follow them without rebuilding the shape
    // every step; shapes taken from elsewhere (meshes) stay as they were built.
    virtual Vec4 shapeKey() const { return Vec4(0.0f); }
    virtual bool canMoveWithBody() const { return true; }
};

class BoxCollider : public Collider {
    HC_COMPONENT(BoxCollider)
  public:
    Vec3 size{1.0f}; // edge lengths in the object's local space (scaled by the object), metres

  private:
    physics::Shape shape() const override;
    Vec4 shapeKey() const override { return Vec4(size, 0.0f); }
};

class SphereCollider : public Collider {
    HC_COMPONENT(SphereCollider)
  public:
    float radius = 0.5f; // metres, scaled by the object's largest scale axis

  private:
    physics::Shape shape() const override;
    Vec4 shapeKey() const override { return Vec4(radius, 0.0f, 0.0f, 0.0f); }
};

class CapsuleCollider : public Collider {
    HC_COMPONENT(CapsuleCollider)
  public:
    float radius = 0.5f; // metres
    float height = 2.0f; // end to end, metres
    int direction = 1;   // axis of the capsule: 0 x, 1 y, 2 z

  private:
    physics::Shape shape() const override;
    Vec4 shapeKey() const override { return Vec4(radius, height, static_cast<float>(direction), 0.0f); }
};

// A static triangle mesh made from the primitive of the object's MeshRenderer (roads, ramps).
// Mesh colliders never move with a RigidBody: they are always static.
class MeshCollider : public Collider {
    HC_COMPONENT(MeshCollider)

  private:
    physics::Shape shape() const override;
    bool canMoveWithBody() const override { return false; }
};

// The centre of the bounds of the object's first enabled collider (else its first collider), after
// transforms moved this frame have reached the physics world; none when the object has no collider.
// This is where a pointer tap on the object lands.
std::optional<Vec3> colliderCentre(GameObject& object);

} // namespace engine
