#pragma once

#include "engine/core/Math.hpp"

#include <map>
#include <string>
#include <vector>

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    Vec2 position{0.0f};      // screen pixels, origin bottom left
    Vec2 deltaPosition{0.0f}; // since the previous frame
    TouchPhase phase = TouchPhase::Began;
};

// Everything the player did, sampled once per frame. A recording stores these;
// headless runs build them directly.
struct InputFrame {
    std::vector<Touch> touches;
    Vec2 mousePosition{0.0f}; // screen pixels, origin bottom left
    bool mouseHeld = false;     // button 0 is down
    bool mousePressed = false;  // button 0 went down in this frame
    bool mouseReleased = false; // button 0 went up in this frame
    std::vector<std::string> keysHeld;
    std::vector<std::string> keysPressed;
    std::vector<std::string> keysReleased;
    std::map<std::string, float, std::less<>> axes; // "Horizontal", "Vertical": -1..1
    Vec3 acceleration{0.0f};
};

} // namespace engine
