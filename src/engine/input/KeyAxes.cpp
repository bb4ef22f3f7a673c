/*
 * Moves each axis value by a limited step per call and stores it in a map, so the next call
 * continues from there.
 */
#include "engine/input/KeyAxes.hpp"

#include <algorithm>

namespace engine {
namespace {

float approach(float value, float target, float step) {
    // The clamp prevents overshoot: 0.95 with a step of 0.1 gives 1.0, not 1.05.
    return value < target ? std::min(value + step, target) : std::max(value - step, target);
}

} // namespace

void KeyAxes::update(const std::map<std::string, float, std::less<>>& targets, float dt) {
    // An axis absent from `targets` keeps its value, so a released axis must still be passed as 0
    // to fall back.
    for (const auto& [axis, target] : targets) {
        float& value = values_[axis];
        if (target * value < 0.0f) value = 0.0f; // reversing starts from the centre
        value = approach(value, target, (target != 0.0f ? kSensitivity : kGravity) * dt);
    }
}

float KeyAxes::value(const std::string& axis) const {
    const auto found = values_.find(axis);
    return found == values_.end() ? 0.0f : found->second;
}

} // namespace engine
