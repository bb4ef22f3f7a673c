#pragma once

// The input of a frame as tests write it: fingers, the mouse button pressed and let go, and where a
// camera shows an object.

#include "engine/components/Camera.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/input/InputFrame.hpp"

#include <utility>
#include <vector>

namespace support {

inline engine::Touch finger(int id, engine::Vec2 at, engine::TouchPhase phase) {
    engine::Touch t;
    t.fingerId = id;
    t.position = at;
    t.phase = phase;
    return t;
}

inline engine::InputFrame fingers(std::vector<engine::Touch> touches) {
    engine::InputFrame f;
    f.touches = std::move(touches);
    return f;
}

// The frame the left button goes down in (held and pressed), and the one it comes up in.
inline engine::InputFrame mouseDown(engine::Vec2 at) {
    engine::InputFrame f;
    f.mousePosition = at;
    f.mouseHeld = f.mousePressed = true;
    return f;
}
inline engine::InputFrame mouseUp(engine::Vec2 at) {
    engine::InputFrame f;
    f.mousePosition = at;
    f.mouseReleased = true;
    return f;
}

// Where `camera` shows a world point, in screen pixels from the bottom left.
inline engine::Vec2 onScreen(const engine::Camera& camera, engine::Vec3 world) {
    const engine::Vec3 s = camera.worldToScreenPoint(world);
    return {s.x, s.y};
}
inline engine::Vec2 onScreen(const engine::Camera& camera, const engine::GameObject& o) {
    return onScreen(camera, o.transform().position());
}

} // namespace support
