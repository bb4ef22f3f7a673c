#pragma once

#include "engine/core/Schema.hpp"

namespace engine {

// A chase view: keeps the `view` object (usually a camera) behind and above `target`,
// turned with the target's heading and looking at a point above it, easing towards
// that place so bumps and turns do not jerk the picture. It moves another object, so
// it can drive a camera that lives inside a prefab. Place it after the target's mover
// in scene order.
class FollowCamera : public Component {
    HC_COMPONENT(FollowCamera)
public:
    GameObject* view = nullptr;   // the object placed (a camera)
    GameObject* target = nullptr; // the object followed
    float distance = 6.0f;        // metres behind the target, along its level heading
    float height = 3.0f;          // metres above the target
    float lookHeight = 1.0f;      // metres above the target's origin that the view looks at
    float followRate = 6.0f;      // 1/s: how fast the view closes on its place; 0 places it exactly

    void start() override;
    void update() override;

private:
    Vec3 wantedPosition() const;
    void place(const Vec3& position);
};

} // namespace engine
