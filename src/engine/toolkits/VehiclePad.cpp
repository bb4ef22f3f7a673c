#include "engine/toolkits/VehiclePad.hpp"

#include "engine/components/ImageWidget.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/input/Input.hpp"

namespace engine {

namespace {
bool fingerDown(const Touch& t) {
    return t.phase != TouchPhase::Ended && t.phase != TouchPhase::Canceled;
}
} // namespace

bool padHeld(const GameObject* pad, const Input& input, std::initializer_list<std::string_view> keys) {
    if (!pad || !pad->activeInHierarchy()) return false;
    const ImageWidget* widget = pad->getComponent<ImageWidget>();
    if (!widget || !widget->enabled() || !widget->on) return false;
    for (std::string_view k : keys)
        if (input.key(k)) return true;
    const Rect area = widget->screenRect();
    if (input.mouseButton(0) && area.contains(input.mousePosition())) return true;
    for (int i = 0; i < input.touchCount(); ++i) {
        const Touch& t = input.touch(i);
        if (fingerDown(t) && area.contains(t.position)) return true;
    }
    return false;
}

} // namespace engine
