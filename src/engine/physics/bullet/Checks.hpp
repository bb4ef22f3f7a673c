#pragma once

#include "engine/physics/Types.hpp"

#include <cmath>
#include <string>
#include <string_view>

// Argument checks shared by the world's calls: each failure throws std::invalid_argument naming the
// call and the value.
namespace engine::physics::bullet {

[[noreturn]] void fail(std::string_view where, std::string_view what);

std::string describe(glm::vec3 v);

inline bool isFinite(glm::vec3 v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

void requireFinite(std::string_view where, std::string_view name, float value);
void requireFinite(std::string_view where, std::string_view name, glm::vec3 value);
void requirePositive(std::string_view where, std::string_view name, float value);
// Checks for finite values and a rotation of non-zero length; returns the pose with a unit rotation.
Pose checkedPose(std::string_view where, const Pose& pose);
void requireLayer(std::string_view where, int layer);

} // namespace engine::physics::bullet
