#pragma once

// The game's world is left-handed (forward +Z, right +X, up +Y); OpenAL's is
// right-handed (a default listener faces -Z). Flipping Z maps one onto the other
// and keeps right on the right.

#include <array>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine::audio {

inline glm::vec3 toAlSpace(const glm::vec3& world) {
    return {world.x, world.y, -world.z};
}

// OpenAL's listener orientation: the "at" vector, then the "up" vector.
inline std::array<float, 6> alOrientation(const glm::quat& rotation) {
    const glm::vec3 at = toAlSpace(rotation * glm::vec3(0.0f, 0.0f, 1.0f));
    const glm::vec3 up = toAlSpace(rotation * glm::vec3(0.0f, 1.0f, 0.0f));
    return {at.x, at.y, at.z, up.x, up.y, up.z};
}

} // namespace engine::audio
