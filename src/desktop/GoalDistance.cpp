#include "desktop/GoalDistance.hpp"

#include "desktop/HudTargets.hpp"
#include "desktop/LayoutItems.hpp"
#include "engine/components/Camera.hpp"
#include "engine/components/ImageWidget.hpp"
#include "engine/components/UiText.hpp"
#include "engine/core/Engine.hpp"

#include <algorithm>
#include <cmath>
#include <optional>

namespace desktop {
namespace {

constexpr float kClearance =
    6.0f; // design pixels between the read-out and the arrow or player it would cover

// Where the guide arrow is on the screen, when it is in front of its camera and on screen.
std::optional<engine::Vec2> arrowOnScreen(engine::Scene& scene, const engine::GameObject& arrow) {
    engine::Camera* camera = hud::viewingCamera(scene, arrow.layer());
    if (!camera) return std::nullopt;
    const engine::Vec3 p = camera->worldToScreenPoint(arrow.transform().position());
    const engine::Engine& e = scene.engine();
    if (p.z <= 0.0f || p.x < 0.0f || p.y < 0.0f || p.x > static_cast<float>(e.screenWidth()) ||
        p.y > static_cast<float>(e.screenHeight()))
        return std::nullopt;
    return engine::Vec2(p.x, p.y);
}

} // namespace

void GoalDistance::describe(engine::Schema<GoalDistance>& s) {
    s.field("tag", &GoalDistance::tag)
        .field("readout", &GoalDistance::readout)
        .field("below", &GoalDistance::below);
}

void GoalDistance::onGUI() {
    engine::GameObject* you = hud::playUnderWay(scene()) ? hud::player(scene()) : nullptr;
    const std::optional<hud::Goal> goal = you ? hud::currentGoal(scene(), *you) : std::nullopt;
    const std::optional<engine::Vec2> at = goal ? arrowOnScreen(scene(), *goal->arrow) : std::nullopt;
    if (tag && tag->activeSelf() != at.has_value()) tag->setActive(at.has_value());
    if (!at || !tag) return;

    engine::Vec3 apart = goal->position - you->transform().position();
    apart.y = 0.0f; // along the ground
    if (readout) readout->text = std::to_string(static_cast<int>(std::lround(glm::length(apart)))) + " m";

    if (auto* widget = tag->getComponent<engine::ImageWidget>()) {
        const engine::Engine& e = engine();
        const engine::Vec2 screen(static_cast<float>(e.screenWidth()), static_cast<float>(e.screenHeight()));
        const float scale = engine::uiScale(screen, e.uiScale());
        // Under the arrow as drawn, however near it is.
        float y = at->y - below * scale;
        const float halfHeight = widget->rect.w * scale * 0.5f;
        const float gap = kClearance * scale;
        if (const std::optional<engine::Rect> arrow = arrowDrawnOnScreen(scene(), *goal->arrow))
            y = std::min(y, arrow->y - gap - halfHeight);
        // A pointing arrow rides over the player: the read-out goes under them, or over them where
        // there is no room below, so it never hides whom it guides.
        const float halfWidth = widget->rect.z * scale * 0.5f;
        if (const std::optional<engine::Rect> body = playerOnScreen(scene(), *you)) {
            const bool across = at->x + halfWidth > body->x && at->x - halfWidth < body->x + body->width;
            const bool level = y + halfHeight > body->y && y - halfHeight < body->y + body->height;
            if (across && level) {
                y = body->y - gap - halfHeight;
                if (y - halfHeight < 0.0f) y = body->y + body->height + gap + halfHeight;
            }
        }
        widget->rect.x = (at->x - screen.x * 0.5f) / scale;
        widget->rect.y = (y - screen.y * 0.5f) / scale;
    }
}

} // namespace desktop
