/*
 * Collects device changes as they arrive and hands them over once per frame. Held states are
 * copied into the frame, while presses and releases are moved out, so each shows up in a single
 * frame.
 */
#include "engine/input/DeviceInput.hpp"

#include <utility>

namespace engine {

void DeviceInput::mouseButton(bool down) {
    // A repeated state makes no new edge. A click that starts and ends between two frames leaves
    // both edge flags set and the button up.
    if (down == mouseHeld_) return;
    mouseHeld_ = down;
    (down ? mousePressed_ : mouseReleased_) = true;
}

void DeviceInput::key(const std::string& name, bool down) {
    if (down) {
        // A key repeat fails the insert, so only the first report counts as a press.
        if (keysHeld_.insert(name).second) keysPressed_.push_back(name);
        return;
    }
    keysHeld_.erase(name);
    keysReleased_.push_back(name);
}

void DeviceInput::releaseAll() {
    for (const std::string& name : std::exchange(keysHeld_, {}))
        keysReleased_.push_back(name);
    mouseButton(false);
    touches_.cancelAll();
}

InputFrame DeviceInput::nextFrame() {
    InputFrame frame;
    frame.touches = touches_.nextFrame();
    frame.mousePosition = mouse_;
    frame.mouseHeld = mouseHeld_;
    frame.mousePressed = std::exchange(mousePressed_, false);
    frame.mouseReleased = std::exchange(mouseReleased_, false);
    frame.keysHeld.assign(keysHeld_.begin(), keysHeld_.end());
    frame.keysPressed = std::exchange(keysPressed_, {});
    frame.keysReleased = std::exchange(keysReleased_, {});
    frame.axes = axes_;
    frame.acceleration = acceleration_;
    return frame;
}

} // namespace engine
