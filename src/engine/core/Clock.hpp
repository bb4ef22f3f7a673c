#pragma once

#include <cstdint>

namespace engine {

// The game clock. Scaled time stops while the speed (time scale) is 0; real time
// counts the unscaled frame times, so a headless run is as repeatable as its input.
class Clock {
public:
    static constexpr float kFixedDeltaTime = 0.02f;

    float timeScale() const { return timeScale_; }
    void setTimeScale(float scale) { timeScale_ = scale < 0.0f ? 0.0f : scale; }

    float deltaTime() const { return deltaTime_; }
    float unscaledDeltaTime() const { return unscaledDeltaTime_; }
    double time() const { return time_; }
    double timeSinceLevelLoad() const { return time_ - levelLoadTime_; }
    double realtimeSinceStartup() const { return realTime_; }
    std::uint64_t frameCount() const { return frameCount_; }

    // Starts a frame of the given real duration; returns how many fixed steps it needs.
    int beginFrame(float unscaledDeltaTime);
    // The fixed steps of the frame begun last: 0 in a frame too short for one, which work due in the
    // physics phase must still run in.
    int fixedStepsThisFrame() const { return fixedSteps_; }
    // How far game time has run past the last fixed step, as a share of a step (0..1): where between
    // the last two steps' poses moving bodies are drawn.
    float fixedStepFraction() const;
    void levelLoaded() { levelLoadTime_ = time_; }

private:
    float timeScale_ = 1.0f;
    float deltaTime_ = 0.0f;
    float unscaledDeltaTime_ = 0.0f;
    double time_ = 0.0;
    double realTime_ = 0.0;
    double levelLoadTime_ = 0.0;
    double fixedAccumulator_ = 0.0;
    int fixedSteps_ = 0;
    std::uint64_t frameCount_ = 0;
};

} // namespace engine
