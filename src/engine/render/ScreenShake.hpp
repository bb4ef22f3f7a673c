#pragma once

#include "engine/render/FrameScene.hpp"

namespace engine::render {

// A short shake of the cameras that draw the world: where a phone would buzz, the
// desktop jolts the view. Cameras that only draw over others (the on-screen pads)
// stay still.
class ScreenShake {
  public:
    static constexpr float kLength = 0.35f;    // seconds
    static constexpr float kAmplitude = 0.12f; // metres at the start, fading to 0

    void start() { remaining_ = kLength; }
    bool active() const { return remaining_ > 0.0f; }
    // Moves the world cameras by the shake's offset `dt` seconds after the last call.
    void apply(FrameScene& frame, float dt);

  private:
    float remaining_ = 0.0f;
};

} // namespace engine::render
