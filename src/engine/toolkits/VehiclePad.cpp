/*
 * Tests a pad against the mouse and the touches of the current frame, keeping no state, so a
 * finger that slides off the pad stops holding it and one that slides on starts.
 */
#include "engine/toolkits/VehiclePad.hpp"

#include "engine/components/ImageWidget.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/input/Input.hpp"

namespace engine {

namespace {
// A lifted finger can still be listed, with phase Ended or Canceled, and must not count.
bool fingerDown(const Touch& t) {
    return t.phase != TouchPhase::Ended && t.phase != TouchPhase::Canceled;
}
} // namespace

bool padHeld(const GameObject* pad, const Input& input) {
    if (!pad || !pad->activeInHierarchy()) return false;
    const ImageWidget* widget = pad->getComponent<ImageWidget>();
    if (!widget || !widget->enabled() || !widget->on) return false;
    const Rect area = widget->screenRect();
    if (input.mouseButton(0) && area.contains(input.mousePosition())) return true;
    for (int i = 0; i < input.touchCount(); ++i) {
        const Touch& t = input.touch(i);
        if (fingerDown(t) && area.contains(t.position)) return true;
    }
    return false;
}

} // namespace engine
