#pragma once

#include "engine/input/InputFrame.hpp"

#include <string_view>

namespace engine {

// Read-only view of this frame's input for components. The pointer is the first
// touch while a finger is down, otherwise the mouse, as on a phone that maps its
// first touch onto the mouse.
class Input {
public:
    void setFrame(InputFrame frame) { frame_ = std::move(frame); }
    const InputFrame& frame() const { return frame_; }

    int touchCount() const { return static_cast<int>(frame_.touches.size()); }
    const Touch& touch(int index) const { return frame_.touches.at(static_cast<std::size_t>(index)); }

    Vec2 mousePosition() const;
    bool mouseButton(int button) const;
    bool mouseButtonDown(int button) const;
    bool mouseButtonUp(int button) const;

    bool key(std::string_view name) const;
    bool keyDown(std::string_view name) const;
    bool keyUp(std::string_view name) const;
    // The phone's back key arrives as the escape key.
    bool backKeyReleased() const { return keyUp("escape"); }

    float axis(std::string_view name) const;
    Vec3 acceleration() const { return frame_.acceleration; }

private:
    InputFrame frame_;
};

} // namespace engine
