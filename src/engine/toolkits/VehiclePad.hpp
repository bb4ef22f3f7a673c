#pragma once

#include <initializer_list>
#include <string_view>

namespace engine {

class GameObject;
class Input;

// Whether an on-screen pad of the pad-driven vehicle is held in this frame: its image
// widget is on, and the primary pointer or any touch is down inside the widget's
// screen rectangle, or one of the pad's keys is held (the desktop's keyboard works
// the same pads). A missing pad or a pad without a widget is never held.
bool padHeld(const GameObject* pad, const Input& input, std::initializer_list<std::string_view> keys);

} // namespace engine
