#pragma once

#include "engine/input/InputFrame.hpp"

#include <map>
#include <string>

namespace desktop {

// Fingers that the gamepad and the shortcut keys put on the screen, so they work the
// game's on-screen controls through the same touch handling as a player's fingers.
// Each frame says which named points are held down; a point held for the first time
// begins, one no longer held ends in the next frame. A tap begins in one frame and
// ends in the next. The fingers come after the player's own in the frame, taps
// before holds, and carry ids from kFirstId up so they never share one.
class VirtualTouches {
  public:
    static constexpr int kFirstId = 1000;

    // Holds `name` down at `point` in this frame (call every frame it stays down).
    void hold(const std::string& name, engine::Vec2 point);
    // Puts a finger down at `point` now and lifts it in the next frame.
    void tap(const std::string& name, engine::Vec2 point);
    // Adds this frame's fingers to `frame`, then ends what was not held again.
    void writeTo(engine::InputFrame& frame);
    bool empty() const { return fingers_.empty(); }

  private:
    struct Finger {
        int id = 0;
        engine::Vec2 point{0.0f};
        engine::Vec2 reported{0.0f};
        bool began = false; // its began phase has been written
        bool isTap = false;
        bool wanted = false; // held (or a tap not yet begun) in this frame
    };

    Finger& finger(const std::string& name, engine::Vec2 point, bool isTap);
    int freeId() const;

    std::map<std::string, Finger> fingers_;
};

} // namespace desktop
