/*
 * Answers questions about the stored frame without changing it. The pointer queries look at the
 * touches first and turn to the mouse only when there are none, and they know no button but 0.
 */
#include "engine/input/Input.hpp"

#include <algorithm>

namespace engine {

namespace {
bool contains(const std::vector<std::string>& keys, std::string_view name) {
    return std::find(keys.begin(), keys.end(), name) != keys.end();
}
} // namespace

Vec2 Input::mousePosition() const {
    if (!frame_.touches.empty()) return frame_.touches.front().position;
    return frame_.mousePosition;
}

bool Input::mouseButton(int button) const {
    if (button != 0) return false;
    // A touch that ends in this frame is still in the list, so a first touch that ends makes this
    // and mouseButtonUp both true.
    if (!frame_.touches.empty()) return true;
    return frame_.mouseHeld;
}

bool Input::mouseButtonDown(int button) const {
    if (button != 0) return false;
    // Only the first touch counts: a second finger landing beside it is no new press.
    if (!frame_.touches.empty()) return frame_.touches.front().phase == TouchPhase::Began;
    return frame_.mousePressed;
}

bool Input::mouseButtonUp(int button) const {
    if (button != 0) return false;
    if (!frame_.touches.empty()) {
        const TouchPhase p = frame_.touches.front().phase;
        return p == TouchPhase::Ended || p == TouchPhase::Canceled;
    }
    return frame_.mouseReleased;
}

bool Input::key(std::string_view name) const { return contains(frame_.keysHeld, name); }
bool Input::keyDown(std::string_view name) const { return contains(frame_.keysPressed, name); }
bool Input::keyUp(std::string_view name) const { return contains(frame_.keysReleased, name); }

float Input::axis(std::string_view name) const {
    // An axis missing from the frame reads 0, the same as one at rest.
    const auto it = frame_.axes.find(name);
    return it == frame_.axes.end() ? 0.0f : it->second;
}

} // namespace engine
