/*
 * Decides whether a point hits the button and carries out its bindings on a click, in list order.
 */
#include "engine/components/UiButton.hpp"

#include "engine/components/ImageWidget.hpp"
#include "engine/core/Engine.hpp"
#include "engine/platform/Log.hpp"

namespace engine {

void UiButton::describe(Schema<UiButton>& s) {
    s.field("onClick", &UiButton::onClick).field("pressedTint", &UiButton::pressedTint).operation("click", &UiButton::click);
}

bool UiButton::accepts(Vec2 p) const {
    if (!isActiveAndEnabled()) return false;
    const ImageWidget* image = gameObject().getComponent<ImageWidget>();
    // The image gives the clickable area, so without one on the same object, or with it off or
    // disabled, no point is accepted.
    return image && image->on && image->enabled() && image->screenRect().contains(p);
}

void UiButton::click() {
    // Copy: a binding may load a scene or change this button's bindings.
    const std::vector<Binding> bindings = onClick;
    for (const Binding& b : bindings) {
        const Status status = execute(b, scene());
        // A failed binding is logged and the loop goes on to the next.
        if (!status) engine().log().write("Button " + gameObject().path() + ": " + status.message());
    }
}

} // namespace engine
