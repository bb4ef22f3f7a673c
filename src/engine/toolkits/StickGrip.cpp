/*
 * Ties an on-screen stick to one pointer, from a press inside its circle until that pointer is
 * released. While source_ is None, follow() looks for a new press, touches before the mouse;
 * otherwise current() reports the holder's position or frees the grip.
 */
#include "engine/toolkits/StickGrip.hpp"

namespace engine {

namespace {
bool inside(Vec2 p, Vec2 centre, float radius) {
    return glm::length(p - centre) <= radius;
}
} // namespace

std::optional<Vec2> StickGrip::current(const InputFrame& input) {
    switch (source_) {
    case Source::None:
        return std::nullopt;
    case Source::Mouse:
        if (input.mouseHeld) return input.mousePosition;
        break;
    case Source::Touch:
        for (const Touch& t : input.touches)
            if (t.fingerId == fingerId_ && t.phase != TouchPhase::Ended && t.phase != TouchPhase::Canceled)
                return t.position;
        break;
    }
    source_ = Source::None;
    return std::nullopt;
}

std::optional<Vec2> StickGrip::follow(const InputFrame& input, Vec2 centre, float radius,
                                      const std::function<bool(Vec2)>& reachable) {
    // The circle and reachable are tested only at the press, so a drag may leave the base. A press
    // in the very frame the holder lets go is not taken.
    if (source_ != Source::None) return current(input);
    // At radius 0 a press exactly on the centre would still pass inside().
    if (radius <= 0.0f) return std::nullopt;
    const auto takes = [&](Vec2 p) { return inside(p, centre, radius) && (!reachable || reachable(p)); };
    for (const Touch& t : input.touches) {
        if (t.phase == TouchPhase::Began && takes(t.position)) {
            source_ = Source::Touch;
            fingerId_ = t.fingerId;
            return t.position;
        }
    }
    // A phone reports its first finger as the mouse too; with fingers down they decide.
    if (input.touches.empty() && input.mousePressed && input.mouseHeld && takes(input.mousePosition)) {
        source_ = Source::Mouse;
        return input.mousePosition;
    }
    return std::nullopt;
}

} // namespace engine
