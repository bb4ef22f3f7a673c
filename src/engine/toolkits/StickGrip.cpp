#include "engine/toolkits/StickGrip.hpp"

#include "engine/input/Input.hpp"

namespace engine {

namespace {
bool inside(Vec2 p, Vec2 centre, float radius) {
    return glm::length(p - centre) <= radius;
}

// Either key of a pair pushes the stick one full step its way.
struct StickKeys {
    const char* letter; // key names as src/engine/input gives them
    const char* arrow;
    Vec2 push;
};
const StickKeys kStickKeys[] = {
    {"w", "up", {0.0f, 1.0f}},
    {"s", "down", {0.0f, -1.0f}},
    {"a", "left", {-1.0f, 0.0f}},
    {"d", "right", {1.0f, 0.0f}},
};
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

std::optional<Vec2> StickGrip::follow(const InputFrame& input, Vec2 centre, float radius) {
    if (source_ != Source::None) return current(input);
    if (radius <= 0.0f) return std::nullopt;
    for (const Touch& t : input.touches) {
        if (t.phase == TouchPhase::Began && inside(t.position, centre, radius)) {
            source_ = Source::Touch;
            fingerId_ = t.fingerId;
            return t.position;
        }
    }
    // A phone reports its first finger as the mouse too; with fingers down they decide.
    if (input.touches.empty() && input.mousePressed && input.mouseHeld &&
        inside(input.mousePosition, centre, radius)) {
        source_ = Source::Mouse;
        return input.mousePosition;
    }
    return std::nullopt;
}

std::optional<Vec2> keyboardStick(const Input& input) {
    bool any = false;
    Vec2 stick{0.0f};
    for (const StickKeys& k : kStickKeys) {
        if (!input.key(k.letter) && !input.key(k.arrow)) continue;
        any = true;
        stick += k.push;
    }
    if (!any) return std::nullopt;
    return stick;
}

} // namespace engine
