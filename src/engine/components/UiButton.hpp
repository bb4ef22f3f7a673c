#pragma once

#include "engine/core/Binding.hpp"
#include "engine/core/Schema.hpp"

namespace engine {

// A button: a click (pointer down and up on its image) carries out its bindings.
// It needs an ImageWidget on the same object for its place and face.
class UiButton : public Component {
    HC_COMPONENT(UiButton)
public:
    std::vector<Binding> onClick;    // what a click does, in order
    Vec4 pressedTint{0.75f, 0.75f, 0.75f, 1.0f}; // image tint while held down

    // Whether a pointer at this screen point would press it now.
    bool accepts(Vec2 screenPoint) const;
    void click();
    bool isPressed() const { return pressed_; }
    void setPressed(bool pressed) { pressed_ = pressed; }

private:
    bool pressed_ = false;
};

} // namespace engine
