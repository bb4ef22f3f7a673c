#pragma once

#include <array>
#include <cmath>
#include <glm/vec2.hpp>
#include <numbers>

namespace content {

// The corners of a five-pointed star with its top point up.
inline std::array<glm::vec2, 10> starCorners(glm::vec2 centre, float outer, float inner) {
    std::array<glm::vec2, 10> corners{};
    for (int i = 0; i < 10; ++i) {
        const float angle = -std::numbers::pi_v<float> / 2 + float(i) * std::numbers::pi_v<float> / 5;
        const float r = i % 2 == 0 ? outer : inner;
        corners[std::size_t(i)] = centre + r * glm::vec2(std::cos(angle), std::sin(angle));
    }
    return corners;
}

} // namespace content
