#pragma once

#include <cstdint>
#include <glm/gtc/quaternion.hpp>
#include <random>

namespace engine {

// The game's random numbers. The same seed gives the same numbers on every platform
// and standard library (replays and tests rely on it): the generator is the fully
// specified 64-bit Mersenne Twister, and the mappings below are our own rather than
// std::uniform_*_distribution, whose results differ between libraries.
class Random {
  public:
    static constexpr std::uint64_t kDefaultSeed = 1;

    explicit Random(std::uint64_t seed = kDefaultSeed) : engine_(seed) {}
    void seed(std::uint64_t seed) { engine_.seed(seed); }

    // A whole number in [minInclusive, maxExclusive), every value equally likely; an
    // empty range (max <= min) gives min.
    int range(int minInclusive, int maxExclusive);
    // In [0, 1], both ends included.
    float value();
    // A rotation drawn uniformly from all rotations (a unit quaternion).
    glm::quat rotationUniform();

    std::uint64_t next() { return engine_(); }

  private:
    std::mt19937_64 engine_;
};

} // namespace engine
