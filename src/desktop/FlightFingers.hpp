#pragma once

#include "desktop/PadFingers.hpp"

namespace engine {
class Scene;
}

namespace desktop {

// Fingers on the plane's on-screen throttle lever and stick, for the keys and the
// gamepad, so the flight model reads them as it reads a player's fingers. The lever's
// finger goes down where the lever stands and moves it at the plane's own throttle rate
// for as long as a throttle key (or trigger) is held; the stick's finger sits at the
// stick's travel, which glides toward the keys' direction (a gamepad's stick gives it
// directly), and lifts once nothing pushes it, so the stick centres as it does for a finger.
class FlightFingers {
  public:
    static constexpr float kStickRate = 3.0f; // per second that the keys move the stick

    // `throttle`: -1..1, down or up; `stick`: roll (x) and push (y, up is nose down), -1..1;
    // `glide`: the stick is the keys' and glides (a gamepad's is not).
    void update(engine::Scene& scene, float throttle, engine::Vec2 stick, bool glide, float dt,
                PadFingers& fingers);

  private:
    bool onLever_ = false;
    bool onStick_ = false;
    float lever_ = 0.0f;       // 0..1 where the lever's finger stands
    engine::Vec2 stick_{0.0f}; // where the stick's finger stands, in its travel
};

} // namespace desktop
