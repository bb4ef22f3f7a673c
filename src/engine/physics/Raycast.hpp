#pragma once

#include "engine/core/Math.hpp"

#include <limits>

namespace engine {

class Collider;
class GameObject;
class RigidBody;
class Scene;

inline constexpr int kIgnoreRaycastLayer = 2;
// Every layer but "ignore raycast".
inline constexpr int kDefaultRaycastLayers = ~(1 << kIgnoreRaycastLayer);
inline constexpr float kInfinity = std::numeric_limits<float>::infinity();

struct RaycastHit {
    Collider* collider = nullptr;
    Vec3 point{0.0f};
    Vec3 normal{0.0f};
    float distance = 0.0f;
    GameObject* gameObject() const; // the collider's object
    RigidBody* rigidbody() const;
};

// The first collider along the ray within `maxDistance`, triggers and disabled
// colliders skipped. Returns false (and leaves `hit` empty) when nothing is met.
bool raycast(Scene& scene, const Ray& ray, RaycastHit& hit, float maxDistance = kInfinity,
             int layerMask = kDefaultRaycastLayers);
bool raycast(Scene& scene, const Vec3& origin, const Vec3& direction, RaycastHit& hit,
             float maxDistance = kInfinity, int layerMask = kDefaultRaycastLayers);

} // namespace engine
