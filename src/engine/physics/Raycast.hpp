#pragma once

#include "engine/core/Math.hpp"
#include "engine/physics/Types.hpp"

#include <limits>
#include <vector>

namespace engine {

class Collider;
class GameObject;
class PhysicsSystem;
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

// The first collider a sphere of `radius` touches as its centre moves from `origin` along
// `direction` for at most `maxDistance` (finite). Triggers, disabled colliders, the colliders of
// `ignore` and of everything under it (a player's own), and anything holding the start point are
// passed over; `hit.distance` is how far the centre got (0 when it starts touching something).
// Returns false when nothing is met.
bool sphereCast(Scene& scene, const Vec3& origin, float radius, const Vec3& direction, RaycastHit& hit,
                float maxDistance, const GameObject* ignore = nullptr, int layerMask = kDefaultRaycastLayers);

// Sphere casts as above, several in a row against the scene as it stands when the caster is made:
// transforms moved by game code reach the world once, and what to pass over is gathered once.
class SphereCaster {
  public:
    SphereCaster(Scene& scene, const GameObject* ignore);
    bool cast(const Vec3& origin, float radius, const Vec3& direction, RaycastHit& hit, float maxDistance,
              int layerMask = kDefaultRaycastLayers) const;

  private:
    PhysicsSystem* physics_;
    std::vector<physics::ColliderId> ignored_;
};

} // namespace engine
