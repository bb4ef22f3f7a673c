/*
 * Decides whether a button or pad can be pressed at this moment and at which pixel, and registers
 * the lists of such objects as named fields. One function makes that decision and the others ask
 * it first, so an empty result means "no press" throughout. Nothing is remembered between calls,
 * so each answer follows the scene as it stands.
 */
#include "desktop/ButtonShortcuts.hpp"

#include "engine/components/Camera.hpp"
#include "engine/components/ImageWidget.hpp"
#include "engine/components/UiButton.hpp"
#include "engine/core/Engine.hpp"
#include "engine/physics/Colliders.hpp"

#include <limits>

namespace desktop {

void ButtonShortcuts::describe(engine::Schema<ButtonShortcuts>& s) {
    s.field("pauseButton", &ButtonShortcuts::pauseButton)
        .field("mainButtons", &ButtonShortcuts::mainButtons)
        .field("backButtons", &ButtonShortcuts::backButtons)
        .field("camera", &ButtonShortcuts::camera)
        .field("gas", &ButtonShortcuts::gas)
        .field("brake", &ButtonShortcuts::brake)
        .field("handbrake", &ButtonShortcuts::handbrake)
        .field("steerLeft", &ButtonShortcuts::steerLeft)
        .field("steerRight", &ButtonShortcuts::steerRight)
        .field("gear", &ButtonShortcuts::gear)
        .field("horn", &ButtonShortcuts::horn)
        .field("cameraSwitch", &ButtonShortcuts::cameraSwitch)
        .field("getOut", &ButtonShortcuts::getOut)
        .field("dig", &ButtonShortcuts::dig)
        .field("focus", &ButtonShortcuts::focus);
}

std::optional<engine::Vec2> pressPointOf(engine::GameObject* object, const engine::Camera* camera) {
    if (!object || !object->activeInHierarchy()) return std::nullopt;
    // A button switched off (a locked level) cannot be pressed.
    if (const auto* button = object->getComponent<engine::UiButton>(); button && !button->enabled())
        return std::nullopt;
    // The widget is settled before the camera is looked at, so a widget button needs no camera,
    // and one that is off does not fall back to its colliders.
    if (const auto* widget = object->getComponent<engine::ImageWidget>()) {
        if (!widget->enabled() || !widget->on) return std::nullopt;
        const engine::Rect r = widget->screenRect();
        return engine::Vec2(r.x + r.width * 0.5f, r.y + r.height * 0.5f);
    }
    if (!camera || !camera->isActiveAndEnabled()) return std::nullopt;
    const engine::Vec3 world = engine::colliderCentre(*object).value_or(object->transform().position());
    const engine::Vec3 p = camera->worldToScreenPoint(world);
    const engine::Engine& e = camera->engine();
    // A point behind the camera can still project inside the window, hence the z test. The far
    // edges are exclusive: on a screen 800 wide, 799.5 passes and 800 does not.
    const bool onScreen = p.z > 0.0f && p.x >= 0.0f && p.y >= 0.0f &&
                          p.x < static_cast<float>(e.screenWidth()) &&
                          p.y < static_cast<float>(e.screenHeight());
    if (!onScreen) return std::nullopt;
    return engine::Vec2(p.x, p.y);
}

std::optional<engine::Rect> pressRectOf(engine::GameObject* object, const engine::Camera* camera) {
    // Past this line the object is not null and, when it has no widget, neither is the camera, so
    // both are used below untested.
    if (!pressPointOf(object, camera)) return std::nullopt;
    if (const auto* widget = object->getComponent<engine::ImageWidget>()) return widget->screenRect();
    const auto* collider = object->getComponent<engine::Collider>();
    if (!collider) return std::nullopt;
    const engine::Bounds b = collider->bounds();
    engine::Vec2 low(std::numeric_limits<float>::max()), high(std::numeric_limits<float>::lowest());
    // The bits of the number pick a side for each axis: corner 5 (binary 101) is max x, min y, max
    // z. All eight are projected, since any of them can be outermost on the screen.
    for (int corner = 0; corner < 8; ++corner) {
        const engine::Vec3 world((corner & 1) ? b.max.x : b.min.x, (corner & 2) ? b.max.y : b.min.y,
                                 (corner & 4) ? b.max.z : b.min.z);
        const engine::Vec3 p = camera->worldToScreenPoint(world);
        low = glm::min(low, engine::Vec2(p.x, p.y));
        high = glm::max(high, engine::Vec2(p.x, p.y));
    }
    return engine::Rect{low.x, low.y, high.x - low.x, high.y - low.y};
}

std::optional<engine::Vec2> ButtonShortcuts::pressPoint(engine::GameObject* button) const {
    return pressPointOf(button, camera);
}

std::optional<engine::Vec2>
ButtonShortcuts::firstPressPoint(const std::vector<engine::GameObject*>& buttons) const {
    engine::GameObject* button = firstPressable(buttons);
    return button ? pressPoint(button) : std::nullopt;
}

// List order is the priority. Null entries are passed over, since they have no press point.
engine::GameObject* ButtonShortcuts::firstPressable(const std::vector<engine::GameObject*>& buttons) const {
    for (engine::GameObject* button : buttons)
        if (pressPoint(button)) return button;
    return nullptr;
}

} // namespace desktop
