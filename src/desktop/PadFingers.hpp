#pragma once

#include "engine/input/TouchTracker.hpp"

#include <map>
#include <set>
#include <string>

namespace desktop {

// Fingers that the gamepad and the shortcut keys put on the screen, so they work the
// game's on-screen controls through the same touch handling as a player's fingers.
// Each frame says which named points are held down; a point held for the first time
// begins, one no longer held ends in that frame. A tap begins in one frame and ends in
// the next. The fingers come after the player's own in the frame, taps before holds,
// and carry ids from kFirstId up so they never share one.
class PadFingers {
  public:
    static constexpr int kFirstId = 1000;

    // Holds `name` down at `point` in this frame (call every frame it stays down).
    void hold(const std::string& name, engine::Vec2 point);
    // Puts a finger down at `point` now and lifts it in the next frame; a tap of the
    // same name still lifting is not put down twice.
    void tap(const std::string& name, engine::Vec2 point);
    // Adds this frame's fingers to `frame`; what was not held again in this frame ends.
    void writeTo(engine::InputFrame& frame);
    // Some finger is down, or has still to report its end.
    bool onScreen() const { return !tapTouches_.empty() || !holdTouches_.empty(); }

  private:
    int freeId() const;

    std::map<std::string, int> taps_;  // by name, until the tap's end is reported
    std::map<std::string, int> holds_; // by name, while held
    std::set<std::string> wanted_;     // the holds asked for in this frame
    engine::TouchTracker tapTouches_;
    engine::TouchTracker holdTouches_;
};

} // namespace desktop
