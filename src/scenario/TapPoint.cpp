/*
 * Finds the screen point to tap for an object, either the middle of its drawn widget, or nullopt
 * without an ImageWidget, or a world point projected through a camera.
 */
#include "scenario/TapPoint.hpp"

#include "engine/components/Camera.hpp"
#include "engine/components/ImageWidget.hpp"
#include "engine/physics/Colliders.hpp"

namespace scenario {

std::optional<engine::Vec2> widgetCentre(engine::GameObject& object) {
    const auto* image = object.getComponent<engine::ImageWidget>();
    if (!image) return std::nullopt;
    const engine::Rect r = image->screenRect();
    // With x 100 and width 40 the tap lands at x 120.
    return engine::Vec2(r.x + r.width * 0.5f, r.y + r.height * 0.5f);
}

engine::Vec2 seenThrough(const engine::Camera& camera, engine::GameObject& object) {
    const engine::Vec3 world = engine::colliderCentre(object).value_or(object.transform().position());
    const engine::Vec3 p = camera.worldToScreenPoint(world);
    return {p.x, p.y};
}

} // namespace scenario
