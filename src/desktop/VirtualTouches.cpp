/*
 * Turns named points into touches with phases. hold and tap mark a finger as wanted; writeTo then
 * picks its phase from that mark, clears it and drops the fingers that ended, so the marks for a
 * frame must be set before writeTo runs.
 */
#include "desktop/VirtualTouches.hpp"

#include <algorithm>
#include <vector>

namespace desktop {

int VirtualTouches::freeId() const {
    int id = kFirstId;
    // Takes the lowest unused id: with 1000 and 1002 taken it returns 1001. The entry being added
    // still has id 0, so it cannot get in the way.
    while (std::any_of(fingers_.begin(), fingers_.end(), [id](const auto& f) { return f.second.id == id; }))
        ++id;
    return id;
}

VirtualTouches::Finger& VirtualTouches::finger(const std::string& name, engine::Vec2 point, bool isTap) {
    auto [it, added] = fingers_.try_emplace(name);
    Finger& f = it->second;
    // Id and kind are fixed when a name first appears. A hold on a name still used by a tap moves
    // the point but leaves it a tap.
    if (added) {
        f.id = freeId();
        f.reported = point;
        f.isTap = isTap;
    }
    f.point = point;
    return f;
}

void VirtualTouches::hold(const std::string& name, engine::Vec2 point) {
    finger(name, point, false).wanted = true;
}

void VirtualTouches::tap(const std::string& name, engine::Vec2 point) {
    // A tap still lifting from the frame before is not put down twice.
    if (fingers_.contains(name)) return;
    finger(name, point, true).wanted = true;
}

void VirtualTouches::writeTo(engine::InputFrame& frame) {
    std::vector<engine::Touch> taps;
    std::vector<engine::Touch> holds;
    std::vector<std::string> lifted;
    for (auto& [name, f] : fingers_) {
        engine::Touch t;
        t.fingerId = f.id;
        t.position = f.point;
        if (!f.began) {
            if (!f.wanted) {
                lifted.push_back(name); // let go before it ever touched
                continue;
            }
            t.phase = engine::TouchPhase::Began;
            f.began = true;
        } else if (f.wanted && !f.isTap) {
            t.phase = f.point != f.reported ? engine::TouchPhase::Moved : engine::TouchPhase::Stationary;
        } else {
            // A tap ends on its second pass, wanted or not; a hold ends once no call has renewed
            // it since the last pass.
            t.phase = engine::TouchPhase::Ended;
            lifted.push_back(name);
        }
        t.deltaPosition = t.phase == engine::TouchPhase::Began ? engine::Vec2(0.0f) : f.point - f.reported;
        f.reported = f.point;
        f.wanted = false;
        (f.isTap ? taps : holds).push_back(t);
    }
    // Erased after the loop, since erasing the current entry inside it would invalidate the loop's
    // iterator.
    for (const std::string& name : lifted)
        fingers_.erase(name);
    frame.touches.insert(frame.touches.end(), taps.begin(), taps.end());
    frame.touches.insert(frame.touches.end(), holds.begin(), holds.end());
}

} // namespace desktop
