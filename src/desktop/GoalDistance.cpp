#include "desktop/GoalDistance.hpp"

#include "desktop/HudTargets.hpp"
#include "engine/components/Camera.hpp"
#include "engine/components/ImageWidget.hpp"
#include "engine/components/UiText.hpp"
#include "engine/core/Engine.hpp"

#include <cmath>
#include <optional>

namespace desktop {
namespace {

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
    engine::GameObject* you = hud::playSuspended() ? nullptr : hud::player(scene());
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
        widget->rect.x = (at->x - screen.x * 0.5f) / scale;
        widget->rect.y = (at->y - screen.y * 0.5f) / scale - below;
    }
}

} // namespace desktop
