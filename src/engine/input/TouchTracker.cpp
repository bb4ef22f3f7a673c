/*
 * Keeps a queue of phases for each finger: press, move and lift append to it, and nextFrame takes
 * one from the front per frame. A quick tap therefore takes two frames, Began and then Ended, and
 * its entry stays in the list until the end has been reported.
 */
#include "engine/input/TouchTracker.hpp"

#include <algorithm>

namespace engine {

TouchTracker::Finger* TouchTracker::down(int id) {
    for (Finger& f : fingers_)
        if (f.id == id && !f.lifted) return &f;
    return nullptr;
}

bool TouchTracker::isDown(int id) const {
    return std::any_of(fingers_.begin(), fingers_.end(),
                       [id](const Finger& f) { return f.id == id && !f.lifted; });
}

bool TouchTracker::uses(int id) const {
    return std::any_of(fingers_.begin(), fingers_.end(), [id](const Finger& f) { return f.id == id; });
}

void TouchTracker::press(int id, Vec2 position) {
    // Does nothing unless the id is still down; the old entry then stays beside the new one until
    // its end is reported.
    lift(id);
    fingers_.push_back({id, position, position, {TouchPhase::Began}});
}

void TouchTracker::move(int id, Vec2 position) {
    Finger* f = down(id);
    if (!f || f->position == position) return;
    f->position = position;
    // Two moves in a row leave a single Moved in the queue, while the position keeps the latest
    // place.
    if (f->pending.empty() || f->pending.back() != TouchPhase::Moved) f->pending.push_back(TouchPhase::Moved);
}

void TouchTracker::lift(int id, std::optional<Vec2> position) {
    Finger* f = down(id);
    if (!f) return;
    if (position) f->position = *position;
    f->pending.push_back(TouchPhase::Ended);
    f->lifted = true;
}

void TouchTracker::cancelAll() {
    for (Finger& f : fingers_) {
        if (f.lifted) continue;
        f.pending.push_back(TouchPhase::Canceled);
        f.lifted = true;
    }
}

std::vector<Touch> TouchTracker::nextFrame() {
    std::vector<Touch> touches;
    touches.reserve(fingers_.size());
    for (Finger& f : fingers_) {
        Touch t;
        t.fingerId = f.id;
        t.position = f.position;
        if (!f.pending.empty()) {
            t.phase = f.pending.front();
            f.pending.pop_front();
        } else {
            t.phase = TouchPhase::Stationary;
        }
        // Movement is measured from the last reported place, so several moves add up: reported at
        // 10, moved to 12 and then 15, gives 5.
        t.deltaPosition = t.phase == TouchPhase::Began ? Vec2(0.0f) : f.position - f.reported;
        f.reported = f.position;
        f.gone = t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
        touches.push_back(t);
    }
    // Erased after the loop, because removing entries during it would invalidate the iteration.
    std::erase_if(fingers_, [](const Finger& f) { return f.gone; });
    return touches;
}

} // namespace engine
