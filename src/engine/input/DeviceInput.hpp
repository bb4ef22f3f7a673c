#pragma once

#include "engine/input/TouchTracker.hpp"

#include <map>
#include <set>
#include <string>
#include <vector>

namespace engine {

// What the player's devices hold between frames, and the input of the next frame made
// from it: the fingers on the screen, the mouse, the keys (engine names: SDL's key name
// in lower case), axes that devices hold (a gamepad's sticks, a script's values) and the
// accelerometer. Each change takes effect in the next frame; held states last until changed.
// A window feeds it from SDL's events, the scenario runner from its commands.
class DeviceInput {
  public:
    TouchTracker& touches() { return touches_; }
    const TouchTracker& touches() const { return touches_; }
    void mouseMove(Vec2 position) { mouse_ = position; }
    void mouseButton(bool down);
    // A release is reported even for a key not held: a phone's back key arrives as a release alone.
    void key(const std::string& name, bool down);
    void axis(const std::string& name, float value) { axes_[name] = value; }
    void accelerometer(Vec3 reading) { acceleration_ = reading; }
    // Keys and the mouse button come up and fingers are cancelled: the window lost focus
    // and would not hear them let go.
    void releaseAll();

    // The input of the frame about to run; presses, releases and phases move on.
    InputFrame nextFrame();

  private:
    TouchTracker touches_;
    Vec2 mouse_{0.0f};
    bool mouseHeld_ = false;
    bool mousePressed_ = false;
    bool mouseReleased_ = false;
    std::set<std::string> keysHeld_;
    std::vector<std::string> keysPressed_;
    std::vector<std::string> keysReleased_;
    std::map<std::string, float, std::less<>> axes_;
    Vec3 acceleration_{0.0f};
};

} // namespace engine
