#pragma once

#include "engine/core/Schema.hpp"

namespace engine {

// Walks a capsule by wanted displacements: it slides along walls, steps up small
// ledges and never passes through colliders. Every collider it bumps into during a
// move is reported to the components of its object (onControllerColliderHit).
class CharacterController : public Component {
    HC_COMPONENT(CharacterController)
public:
    float radius = 0.5f;     // metres
    float height = 2.0f;     // end to end, metres
    Vec3 center{0.0f, 1.0f, 0.0f}; // capsule centre in the object's local space, metres
    float stepOffset = 0.3f; // highest ledge it climbs, metres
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
};

} // namespace engine
