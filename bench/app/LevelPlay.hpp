#pragma once

#include "app/GameRuntime.hpp"

#include <memory>

namespace app::bench {

inline constexpr float kFrameTime = 1.0f / 60.0f; // s

// A level as a desktop run plays it: the game's own scene files and every component class, the
// desktop platform (so the HUD helpers and the control bridge run), the headless presenter building
// each frame's draw list and mirroring its sound. Return has pressed the mission dialog's start
// button and a second has passed, so the countdown, the traffic and the HUD are all running.
class LevelPlay {
  public:
    // Throws std::runtime_error naming the scene when it does not load.
    explicit LevelPlay(int scene);
    // Loads the level again and presses its start button, as a retry does.
    void restart();

    void frame(const engine::InputFrame& input = {}) { runtime_->runFrame(kFrameTime, input); }
    void frames(int n) {
        for (int i = 0; i < n; ++i)
            frame();
    }
    engine::Scene& scene() { return *runtime_->engine().scene(); }
    GameRuntime& runtime() { return *runtime_; }

  private:
    int scene_;
    std::unique_ptr<GameRuntime> runtime_;
};

// Adds `copies` more of every car and walker of the town, each set out at its own marker of the
// original's route, so they spread along the streets instead of standing in one another.
void multiplyTraffic(engine::Scene& scene, int copies);

} // namespace app::bench
