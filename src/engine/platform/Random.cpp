#include "engine/platform/Random.hpp"

#include <cmath>
#include <limits>

namespace engine {

int Random::range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    const std::uint64_t span =
        static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) - minInclusive);
    // Draws past the last whole multiple of span are thrown away, so that the modulo
    // favours no value; `excess` is 2^64 mod span.
    constexpr std::uint64_t kMax = std::numeric_limits<std::uint64_t>::max();
    const std::uint64_t excess = (kMax % span + 1) % span;
    std::uint64_t draw = next();
    while (draw > kMax - excess)
        draw = next();
    return static_cast<int>(static_cast<std::int64_t>(minInclusive) + static_cast<std::int64_t>(draw % span));
}

float Random::value() {
    // 24 bits are exact in a float, so the draws are evenly spaced and the top one gives exactly 1.
    constexpr std::uint32_t kSteps = (1u << 24) - 1;
    return static_cast<float>(next() >> 40) / static_cast<float>(kSteps);
}

glm::quat Random::rotationUniform() {
    // Shoemake's construction: three uniform numbers give a point spread evenly over
    // the unit 4-sphere, which is a rotation drawn evenly from all rotations.
    constexpr double kTwoPi = 6.283185307179586476925;
    const double u1 = static_cast<double>(next() >> 11) * 0x1.0p-53;
    const double u2 = static_cast<double>(next() >> 11) * 0x1.0p-53 * kTwoPi;
    const double u3 = static_cast<double>(next() >> 11) * 0x1.0p-53 * kTwoPi;
    const double a = std::sqrt(1.0 - u1);
    const double b = std::sqrt(u1);
    return glm::quat(static_cast<float>(b * std::cos(u3)), static_cast<float>(a * std::sin(u2)),
                     static_cast<float>(a * std::cos(u2)), static_cast<float>(b * std::sin(u3)));
}

} // namespace engine
