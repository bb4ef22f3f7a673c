/*
 * Scripted events change the state kept here, and nextFrame turns that state into the input of one
 * frame. Each finger queues its phases and gives up one per frame, so a begin, a move and an end
 * sent together spread over three frames. Presses and releases are reported once and then cleared,
 * while held states persist.
 */
#include "scenario/HostInput.hpp"

#include <algorithm>
#include <utility>

namespace scenario {

using engine::TouchPhase;

HostInput::Finger* HostInput::finger(int id) {
    // An id can be listed twice while an ended touch still drains its queue, so ended entries are
    // skipped.
    for (Finger& f : fingers_)
        if (f.id == id && !f.ended) return &f;
    return nullptr;
}

bool HostInput::touchDown(int id) const {
    return std::any_of(fingers_.begin(), fingers_.end(),
                       [id](const Finger& f) { return f.id == id && !f.ended; });
}

void HostInput::touchBegin(int id, engine::Vec2 p) {
    // A begin for a finger that is still down ends the old touch first. If that one had nothing
    // queued, the next frame holds both its Ended and the new Began. The push_back below may move
    // the elements, so f must not be used after it.
    if (Finger* f = finger(id)) {
        f->pending.push_back(TouchPhase::Ended);
        f->ended = true;
    }
    fingers_.push_back({id, p, p, {TouchPhase::Began}, false, false});
}

void HostInput::touchMove(int id, engine::Vec2 p) {
    Finger* f = finger(id);
    if (!f) return;
    f->position = p;
    f->pending.push_back(TouchPhase::Moved);
}

void HostInput::touchEnd(int id) {
    Finger* f = finger(id);
    if (!f) return;
    f->pending.push_back(TouchPhase::Ended);
    f->ended = true;
}

void HostInput::mouseButton(bool down) {
    // A repeated state is no edge and must not be reported as one.
    if (down == mouseHeld_) return;
    mouseHeld_ = down;
    (down ? mousePressed_ : mouseReleased_) = true;
}

void HostInput::key(const std::string& name, bool down) {
    if (down) {
        if (keysHeld_.insert(name).second) keysPressed_.push_back(name);
    } else {
        // A release without a press (the back key command) still reaches the next frame.
        keysHeld_.erase(name);
        keysReleased_.push_back(name);
    }
}

engine::InputFrame HostInput::nextFrame() {
    engine::InputFrame frame;
    for (Finger& f : fingers_) {
        engine::Touch t;
        t.fingerId = f.id;
        t.position = f.position;
        // Measured from the position reported last, so several moves between two frames add up to
        // one delta.
        t.deltaPosition = f.position - f.previous;
        t.phase = f.pending.empty() ? TouchPhase::Stationary : f.pending.front();
        if (!f.pending.empty()) f.pending.pop_front();
        f.previous = f.position;
        f.gone = t.phase == TouchPhase::Ended;
        frame.touches.push_back(t);
    }
    // Fingers go only after the loop, once their Ended phase is in the frame.
    std::erase_if(fingers_, [](const Finger& f) { return f.gone; });
    frame.mousePosition = mouse_;
    frame.mouseHeld = mouseHeld_;
    frame.mousePressed = mousePressed_;
    frame.mouseReleased = mouseReleased_;
    mousePressed_ = mouseReleased_ = false;
    frame.keysHeld.assign(keysHeld_.begin(), keysHeld_.end());
    frame.keysPressed = std::exchange(keysPressed_, {});
    frame.keysReleased = std::exchange(keysReleased_, {});
    frame.axes = axes_;
    frame.acceleration = accel_;
    return frame;
}

} // namespace scenario
