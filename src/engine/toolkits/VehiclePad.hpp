#pragma once

namespace engine {

class GameObject;
class Input;

// Whether an on-screen pad of the pad-driven vehicle is held in this frame: its image
// widget is on, and the primary pointer or any touch is down inside the widget's
// screen rectangle (the desktop's keys and gamepad hold the pads with fingers). A
// missing pad or a pad without a widget is never held.
bool padHeld(const GameObject* pad, const Input& input);

} // namespace engine
