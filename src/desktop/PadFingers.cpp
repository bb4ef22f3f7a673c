/*
 * Turns named holds and taps into touches added to the input frame. hold() and tap() are called
 * first, then writeTo() once per frame, which compares the holds asked for with those still down
 * and lifts the rest.
 */
#include "desktop/PadFingers.hpp"

#include <vector>

namespace desktop {

int PadFingers::freeId() const {
    int id = kFirstId;
    // The two trackers hold their touches separately, so an id must be free in both.
    while (tapTouches_.uses(id) || holdTouches_.uses(id))
        ++id;
    return id;
}

void PadFingers::hold(const std::string& name, engine::Vec2 point) {
    wanted_.insert(name);
    if (const auto held = holds_.find(name); held != holds_.end()) {
        holdTouches_.move(held->second, point);
        return;
    }
    const int id = freeId();
    holds_[name] = id;
    holdTouches_.press(id, point);
}

void PadFingers::tap(const std::string& name, engine::Vec2 point) {
    if (taps_.contains(name)) return;
    const int id = freeId();
    taps_[name] = id;
    tapTouches_.press(id, point);
    tapTouches_.lift(id);
}

void PadFingers::writeTo(engine::InputFrame& frame) {
    std::erase_if(holds_, [this](const auto& held) {
        if (wanted_.contains(held.first)) return false;
        // Lifted before nextFrame() below, so the end is part of this frame's touches.
        holdTouches_.lift(held.second);
        return true;
    });
    wanted_.clear();
    const std::vector<engine::Touch> taps = tapTouches_.nextFrame();
    const std::vector<engine::Touch> holds = holdTouches_.nextFrame();
    frame.touches.insert(frame.touches.end(), taps.begin(), taps.end());
    frame.touches.insert(frame.touches.end(), holds.begin(), holds.end());
    std::erase_if(taps_, [this](const auto& tap) { return !tapTouches_.uses(tap.second); });
}

} // namespace desktop
