#include "engine/input/KeyAxes.hpp"

#include <algorithm>

namespace engine {
namespace {

struct AxisKeys {
    const char* axis;
    const char* negative[2];
    const char* positive[2];
};

constexpr AxisKeys kAxes[] = {
    {"Horizontal", {"left", "a"}, {"right", "d"}},
    {"Vertical", {"down", "s"}, {"up", "w"}},
};

bool anyHeld(const std::vector<std::string>& held, const char* const (&keys)[2]) {
    return std::any_of(std::begin(keys), std::end(keys),
                       [&](const char* k) { return std::find(held.begin(), held.end(), k) != held.end(); });
}

float approach(float value, float target, float step) {
    return value < target ? std::min(value + step, target) : std::max(value - step, target);
}

} // namespace

void KeyAxes::update(const std::vector<std::string>& keysHeld, float dt) {
    for (const AxisKeys& keys : kAxes) {
        const float target = static_cast<float>(anyHeld(keysHeld, keys.positive)) -
                             static_cast<float>(anyHeld(keysHeld, keys.negative));
        float& value = values_[keys.axis];
        if (target * value < 0.0f) value = 0.0f; // reversing starts from the centre
        value = approach(value, target, (target != 0.0f ? kSensitivity : kGravity) * dt);
    }
}

} // namespace engine
