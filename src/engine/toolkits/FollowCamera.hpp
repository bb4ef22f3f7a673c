#pragma once

#include "engine/core/Schema.hpp"

#include <cstdint>

namespace engine {

class SphereCaster;

// A chase view: keeps the `view` object (usually a camera) on a boom from a point above `target`,
// behind it (or round it by `yaw`) and above it, looking at that point. The boom swings round after
// the target's heading with a little lag; a sphere cast along it pulls the view in front of any
// collider that would come between (the target's own colliders and triggers aside), so the view
// never goes into a wall or loses the target, and lets it out again slowly once the way is clear.
// With something close behind the target the boom swings round it, or else tilts up over it,
// rather than coming in.
// It follows where the target is drawn, which for a body moved by physics lies between steps.
// While the target is hidden, `fallback` (another follow camera, which places nothing itself) places
// the view instead. It moves another object, so it can drive a camera that lives inside a prefab.
// Place it after the target's mover in scene order.
class FollowCamera : public Component {
    HC_COMPONENT(FollowCamera)
  public:
    GameObject* view = nullptr;       // the object placed (a camera)
    GameObject* target = nullptr;     // the object followed
    FollowCamera* fallback = nullptr; // places the view while `target` is hidden; its own view is unused
    float distance = 6.0f;            // metres behind the target, along its level heading
    float height = 3.0f;              // metres above the target
    float lookHeight = 1.0f;          // metres above the target's origin that the view looks at
    float yaw = 0.0f;                 // degrees round the target from straight behind, clockwise from above
    float followRate = 6.0f;          // 1/s: how fast the boom swings round after a turn; 0 snaps
    float clearance = 0.4f;           // metres the view keeps from colliders (its near plane); 0 ignores them
    float letOutRate = 1.5f;          // 1/s: how fast the boom lengthens again once the way is clear

    void start() override;
    void update() override;

  private:
    // Follows the target, or lets the fallback follow its own while the target is hidden.
    void placeView(float dt);
    // Places `placed` for this frame, `dt` seconds after the last.
    void follow(GameObject& placed, float dt);
    float boomLength() const; // metres from the look point to the view's place in the open
    // How far along the boom at `heading` and `pitch` (radians) the view can stand.
    float clearLength(const SphereCaster& casts, const Vec3& pivot, float heading, float pitch) const;
    float levelPitch() const; // radians above level of the boom as set
    // The boom's heading: `wanted`, or round to a side that is clear when something stands behind.
    float clearHeading(const SphereCaster& casts, const Vec3& pivot, float wanted) const;
    // The boom's pitch at `heading`: as set, or steeper to clear what stands close behind.
    float risenPitch(const SphereCaster& casts, const Vec3& pivot, float heading) const;

    float heading_ = 0.0f;          // radians, the boom's heading now
    float pitch_ = 0.0f;            // radians above level, the boom's pitch now
    float length_ = 0.0f;           // metres, the boom's length now
    std::uint64_t placedFrame_ = 0; // the clock's frame the view was last placed in; 0 never
};

} // namespace engine
