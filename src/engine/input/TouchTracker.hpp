#pragma once

#include "engine/input/InputFrame.hpp"

#include <deque>
#include <optional>
#include <vector>

namespace engine {

// Fingers on the screen, each reported once a frame in one phase. Whatever puts
// fingers down (a touch screen, the mouse of a phone build, a scenario, the desktop's
// keys and gamepad) says what each finger did between two frames; nextFrame() reports
// every finger in the order they went down:
//   - a finger that went down begins, even if it was lifted again before the frame;
//   - afterwards it moves in a frame for which it was moved, else it is stationary;
//   - once lifted it ends (cancelled: it is cancelled) in a frame of its own, and is gone.
// Each phase told is reported in a frame of its own, in order; moves told one after
// another between two frames are one move to the last place. Ids are the caller's.
class TouchTracker {
  public:
    // A finger with this id goes down; one with the same id still down is lifted first.
    void press(int id, Vec2 position);
    // Nothing happens to a finger that is not down, nor to one told to stay where it is.
    void move(int id, Vec2 position);
    // Lifted where it is, or at `position` (no move of its own).
    void lift(int id, std::optional<Vec2> position = std::nullopt);
    // Every finger still down is cancelled (the window lost focus and will not hear them lift).
    void cancelAll();

    // Down and not yet lifted.
    bool isDown(int id) const;
    // Some finger, down or still to report its end, carries this id.
    bool uses(int id) const;
    bool empty() const { return fingers_.empty(); }

    // The fingers of the frame about to run; their phases move on.
    std::vector<Touch> nextFrame();

  private:
    struct Finger {
        int id = 0;
        Vec2 position{0.0f};
        Vec2 reported{0.0f};            // where the last frame saw it
        std::deque<TouchPhase> pending; // one phase is reported per frame
        bool lifted = false;            // no phase may follow its end
        bool gone = false;              // its end has been reported
    };
    Finger* down(int id);

    std::vector<Finger> fingers_;
};

} // namespace engine
