/*
 * Turns frame times into scaled time, real time and whole fixed steps, carrying the remainder to
 * the next frame.
 */
#include "engine/core/Clock.hpp"

namespace engine {

int Clock::beginFrame(float unscaledDeltaTime) {
    ++frameCount_;
    unscaledDeltaTime_ = unscaledDeltaTime < 0.0f ? 0.0f : unscaledDeltaTime;
    deltaTime_ = unscaledDeltaTime_ * timeScale_;
    time_ += deltaTime_;
    realTime_ += unscaledDeltaTime_;
    fixedAccumulator_ += deltaTime_;
    // The epsilon keeps 0.02 s frames from losing a step to rounding.
    int steps = 0;
    // From an empty accumulator, a 0.05 s frame at scale 1 gives 2 steps and leaves about 0.01.
    while (fixedAccumulator_ + 1e-7 >= kFixedDeltaTime) {
        fixedAccumulator_ -= kFixedDeltaTime;
        ++steps;
    }
    fixedSteps_ = steps;
    return steps;
}

float Clock::fixedStepFraction() const {
    const double fraction = fixedAccumulator_ / kFixedDeltaTime;
    // The epsilon can leave the accumulator just below 0, hence the clamp.
    return static_cast<float>(fraction < 0.0 ? 0.0 : fraction > 1.0 ? 1.0 : fraction);
}

} // namespace engine
