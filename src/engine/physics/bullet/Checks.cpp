/*
 * Turns unusable arguments into std::invalid_argument. The checks build their message only once a
 * test has failed and leave through fail, so a caller may use the value as soon as its check has
 * returned.
 */
#include "engine/physics/bullet/Checks.hpp"

#include <stdexcept>

namespace engine::physics::bullet {

void fail(std::string_view where, std::string_view what) {
    throw std::invalid_argument("physics " + std::string(where) + ": " + std::string(what));
}

std::string describe(glm::vec3 v) {
    return "(" + std::to_string(v.x) + ", " + std::to_string(v.y) + ", " + std::to_string(v.z) + ")";
}

void requireFinite(std::string_view where, std::string_view name, float value) {
    if (!std::isfinite(value)) fail(where, std::string(name) + " is not finite");
}

void requireFinite(std::string_view where, std::string_view name, glm::vec3 value) {
    if (!isFinite(value)) fail(where, std::string(name) + " " + describe(value) + " is not finite");
}

void requirePositive(std::string_view where, std::string_view name, float value) {
    // The comparison alone would let infinity through, and isfinite alone would accept zero and
    // negatives.
    if (!(std::isfinite(value) && value > 0.0f))
        fail(where, std::string(name) + " must be positive and finite, got " + std::to_string(value));
}

Pose checkedPose(std::string_view where, const Pose& pose) {
    requireFinite(where, "position", pose.position);
    const glm::quat& q = pose.rotation;
    const float length = glm::length(q);
    // The length is tested before the division below, since dividing by zero would fill the
    // rotation with NaN. A NaN or infinite component also ends up here through the length. A
    // quaternion of length 2 passes and comes back halved.
    if (!std::isfinite(length) || length < 1e-6f) fail(where, "rotation is not a usable quaternion");
    return {pose.position, q / length};
}

void requireLayer(std::string_view where, int layer) {
    if (layer < 0 || layer >= kLayerCount)
        fail(where, "layer " + std::to_string(layer) + " is outside 0..31");
}

} // namespace engine::physics::bullet
