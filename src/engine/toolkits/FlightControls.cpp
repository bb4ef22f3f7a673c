/*
 * Turns mouse and touch input into throttle, pitch and roll. Cockpit reads the lever and then the
 * stick, each through its own RectGrip, which remembers the pointer holding it, so two fingers can
 * work both at once. The controls persist between reads: the throttle stays where it was left,
 * while pitch and roll return to zero when the stick gives no position.
 */
#include "engine/toolkits/FlightControls.hpp"

#include "engine/components/ImageWidget.hpp"

#include <algorithm>
#include <cmath>

namespace engine::flight {

namespace {
bool fingerDown(const Touch& t) {
    return t.phase != TouchPhase::Ended && t.phase != TouchPhase::Canceled;
}

bool usable(const ImageWidget* w) {
    return w && w->isActiveAndEnabled() && w->on;
}

// Moves `value` towards `target` by at most `step`.
float approach(float value, float target, float step) {
    // The min and max stop the value at the target, so it cannot overshoot and swing around it.
    if (value < target) return std::min(target, value + step);
    return std::max(target, value - step);
}
} // namespace

std::optional<Vec2> RectGrip::follow(const InputFrame& input, const Rect& area,
                                     const std::function<bool(Vec2)>& reachable) {
    // An empty `reachable` counts as letting every point through.
    const auto takes = [&](Vec2 p) { return area.contains(p) && (!reachable || reachable(p)); };
    // Let go before the searches below, so a new touch can take the control in the same call.
    if (source_ == Source::Mouse && !input.mouseHeld) source_ = Source::None;
    if (source_ == Source::Touch) {
        // Matched by finger id, since the position of a touch in the list says nothing about which
        // finger it is. A lifted finger may still be listed as ended, hence fingerDown.
        const auto it = std::find_if(input.touches.begin(), input.touches.end(), [this](const Touch& t) {
            return t.fingerId == fingerId_ && fingerDown(t);
        });
        if (it == input.touches.end())
            source_ = Source::None;
        else
            return it->position;
    }
    // Returned without testing the area, so a drag may leave the rectangle and still steer.
    if (source_ == Source::Mouse) return input.mousePosition;
    for (const Touch& t : input.touches) {
        // Only a touch that begins here takes hold; a finger sliding in from elsewhere does not.
        if (t.phase == TouchPhase::Began && takes(t.position)) {
            source_ = Source::Touch;
            fingerId_ = t.fingerId;
            return t.position;
        }
    }
    if (input.mousePressed && takes(input.mousePosition)) {
        source_ = Source::Mouse;
        return input.mousePosition;
    }
    return std::nullopt;
}

void Cockpit::setThrottle(float throttle) {
    controls_.throttle = std::clamp(throttle, 0.0f, 1.0f);
}

Controls Cockpit::read(const Input& input, const ImageWidget* lever, const ImageWidget* stick, float dt,
                       const std::function<bool(Vec2)>& reachable) {
    readLever(input, lever, reachable);
    if (!readStick(input, stick, reachable)) {
        // At 3 per second and a dt of 0.02 each step is 0.06, so a full deflection is gone in a
        // third of a second.
        controls_.pitch = approach(controls_.pitch, 0.0f, kStickReturn * dt);
        controls_.roll = approach(controls_.roll, 0.0f, kStickReturn * dt);
    }
    return controls_;
}

bool Cockpit::readLever(const Input& input, const ImageWidget* lever,
                        const std::function<bool(Vec2)>& reachable) {
    if (!usable(lever)) {
        // Forgetting the pointer means a control switched back on needs a fresh press.
        leverGrip_.letGo();
        return false;
    }
    const Rect area = lever->screenRect();
    const std::optional<Vec2> at = leverGrip_.follow(input.frame(), area, reachable);
    if (!at || area.height <= 0.0f) return false;
    // With the slot starting at y 100 and 200 high, a pointer at 250 gives 0.75. Drags past either
    // end are clamped by setThrottle.
    setThrottle((at->y - area.y) / area.height);
    return true;
}

bool Cockpit::readStick(const Input& input, const ImageWidget* stick,
                        const std::function<bool(Vec2)>& reachable) {
    if (!usable(stick)) {
        stickGrip_.letGo();
        return false;
    }
    const Rect area = stick->screenRect();
    const std::optional<Vec2> at = stickGrip_.follow(input.frame(), area, reachable);
    if (!at || area.width <= 0.0f || area.height <= 0.0f) return false;
    Vec2 offset{(at->x - (area.x + area.width * 0.5f)) / (area.width * 0.5f),
                (at->y - (area.y + area.height * 0.5f)) / (area.height * 0.5f)};
    // Limits the stick to a circle: the corner (1, 1) becomes about (0.71, 0.71), while smaller
    // offsets keep their size.
    if (glm::length(offset) > 1.0f) offset = glm::normalize(offset);
    controls_.roll = offset.x;
    controls_.pitch = -offset.y; // pushed up: nose down
    return true;
}

} // namespace engine::flight
