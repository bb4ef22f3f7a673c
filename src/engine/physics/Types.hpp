#pragma once

#include <compare>
#include <cstdint>
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

// Plain value types shared by the whole physics interface. World axes: Y up, +Z forward, +X right;
// metres, seconds, kilograms.
namespace engine::physics {

struct Pose {
    glm::vec3 position{0.0f};
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
};

struct Aabb {
    glm::vec3 min{0.0f};
    glm::vec3 max{0.0f};
    glm::vec3 centre() const { return (min + max) * 0.5f; }
};

// A handle names one object of the world. Values are never reused, so a handle to a removed object
// stays invalid instead of silently naming a newer one. The value 0 is "none".
template <class Tag> struct Handle {
    std::uint32_t value = 0;
    explicit operator bool() const { return value != 0; }
    friend auto operator<=>(Handle, Handle) = default;
};

using BodyId = Handle<struct BodyTag>;
using ColliderId = Handle<struct ColliderTag>;
using CharacterId = Handle<struct CharacterTag>;
using VehicleId = Handle<struct VehicleTag>;

inline constexpr int kLayerCount = 32;
inline constexpr int kIgnoreRaycastLayer = 2;
inline constexpr std::uint32_t kAllLayers = 0xFFFFFFFFu;
inline constexpr std::uint32_t kDefaultRaycastLayers = kAllLayers & ~(1u << kIgnoreRaycastLayer);

inline constexpr glm::vec3 kGravity{0.0f, -9.81f, 0.0f}; // m/s², the world's gravity

} // namespace engine::physics
