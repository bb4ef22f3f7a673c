#pragma once

#include "engine/core/Scene.hpp"
#include "engine/input/DeviceInput.hpp"

#include <random>
#include <vector>

namespace reliability {

// A player who never stops: presses the on-screen buttons of the scene, taps anywhere, holds and
// drags other fingers, steers, tilts the phone and presses the back key, at random moments from a
// seed, on a touch screen.
class SoakPlayer {
  public:
    SoakPlayer(unsigned seed, int screenWidth, int screenHeight);

    // The input of the next frame, `dt` seconds after the last, in `scene` (may be null).
    engine::InputFrame next(double dt, engine::Scene* scene);

  private:
    struct Later {
        double at;  // seconds on the player's own clock
        int finger; // the finger to move, or -1 for the back key's release
        engine::Vec2 to;
        bool end;
    };
    engine::Vec2 anywhere();
    // The centre of an on-screen button that takes a press now, or anywhere when there is none.
    engine::Vec2 someButton(engine::Scene* scene);
    void act(engine::Scene* scene);

    engine::DeviceInput input_;
    std::mt19937 random_;
    int width_;
    int height_;
    double now_ = 0;
    double nextAction_ = 0;
    std::vector<Later> later_;
};

} // namespace reliability
