#pragma once

#include "engine/physics/Colliders.hpp"

#include <cstdint>

namespace engine {

// Walks a capsule by wanted displacements: it slides along walls, steps up small
// ledges and never passes through colliders. Every collider it bumps into during a
// move is reported to the components of its object (onControllerColliderHit).
// It is a collider itself: rays hit it and triggers report it. `center` (from
// Collider) is the capsule centre in the object's local space and defaults to
// (0, 1, 0); the capsule stays upright whatever the object's rotation. Setting the
// object's transform teleports it.
class CharacterController : public Collider {
    HC_COMPONENT(CharacterController)
  public:
    CharacterController() { center = {0.0f, 1.0f, 0.0f}; }

    float radius = 0.5f;      // metres
    float height = 2.0f;      // end to end, metres
    float stepOffset = 0.3f;  // highest ledge it climbs, metres
    float slopeLimit = 45.0f; // steepest slope it walks up, degrees

    // Moves by `displacement` (world metres) this frame; gravity is the caller's part.
    void move(const Vec3& displacement);
    // Moves at a horizontal speed (m/s) for this frame and falls under gravity.
    void simpleMove(const Vec3& speed);
    bool isGrounded() const;
    Vec3 velocity() const; // of the last move, m/s

    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;

  private:
    friend class PhysicsSystem;
    physics::Shape shape() const override;
    bool canMoveWithBody() const override { return false; }

    physics::CharacterId characterId_;
    std::uint64_t writtenStamp_ = 0; // the transform's stamp after the physics last placed it
    Vec3 velocity_{0.0f};
    bool grounded_ = false;
};

} // namespace engine
