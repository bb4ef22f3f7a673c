#pragma once

// World conventions: Y is up, an object's forward is +Z and its right is +X.
// Euler angles are in degrees and compose as Z first, then X, then Y (yaw last),
// the order level designers expect from common game editors.

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr Vec3 kForward{0.0f, 0.0f, 1.0f};
inline constexpr Vec3 kUp{0.0f, 1.0f, 0.0f};
inline constexpr Vec3 kRight{1.0f, 0.0f, 0.0f};

Quat quatFromEuler(const Vec3& degrees);
// Returns angles in [0, 360).
Vec3 eulerFromQuat(const Quat& q);
Quat angleAxis(float degrees, const Vec3& axis);
// Rotation whose forward is `forward` and whose up is as close to `up` as possible.
// Returns identity when `forward` is zero; keeps `up` free of NaNs when parallel.
Quat lookRotation(const Vec3& forward, const Vec3& up = kUp);
// Moves `current` toward `target` by at most `maxDelta`, landing exactly on it.
Vec3 moveTowards(const Vec3& current, const Vec3& target, float maxDelta);

struct Ray {
    Vec3 origin{0.0f};
    Vec3 direction{0.0f, 0.0f, 1.0f}; // unit length
};

struct Rect {
    float x = 0, y = 0, width = 0, height = 0;
    bool contains(Vec2 p) const { return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height; }
};

} // namespace engine
