#pragma once

#include "engine/input/InputFrame.hpp"

#include <deque>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace scenario {

// Builds the input of headless frames from scripted events: each event takes effect
// in the next frame, and held states (a finger down, a key, an axis) last until changed.
class HostInput {
  public:
    void touchBegin(int id, engine::Vec2 p);
    void touchMove(int id, engine::Vec2 p);
    void touchEnd(int id);
    void mouseMove(engine::Vec2 p) { mouse_ = p; }
    void mouseButton(bool down);
    void key(const std::string& name, bool down);
    void axis(const std::string& name, float value) { axes_[name] = value; }
    void accelerometer(engine::Vec3 v) { accel_ = v; }
    bool touchDown(int id) const;

    // The input of the frame about to run; phases move on afterwards.
    engine::InputFrame nextFrame();

  private:
    struct Finger {
        int id;
        engine::Vec2 position;
        engine::Vec2 previous;
        std::deque<engine::TouchPhase> pending; // one phase is consumed per frame
        bool ended = false;                     // no further phases may be queued
        bool gone = false;                      // its last phase has been seen
    };
    Finger* finger(int id);

    std::vector<Finger> fingers_;
    engine::Vec2 mouse_{0.0f};
    bool mouseHeld_ = false;
    bool mousePressed_ = false;
    bool mouseReleased_ = false;
    std::set<std::string> keysHeld_;
    std::vector<std::string> keysPressed_;
    std::vector<std::string> keysReleased_;
    std::map<std::string, float, std::less<>> axes_;
    engine::Vec3 accel_{0.0f};
};

} // namespace scenario
