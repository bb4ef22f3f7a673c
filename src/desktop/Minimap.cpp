#include "desktop/Minimap.hpp"

#include "desktop/HudTargets.hpp"
#include "engine/components/ImageWidget.hpp"
#include "engine/components/MeshRenderer.hpp"
#include "engine/core/Engine.hpp"
#include "pizza/CharterScript.hpp"

#include <algorithm>
#include <cmath>

namespace desktop {
namespace {

namespace gui = engine::gui;

constexpr float kNarrowestStreet = 2.0f; // metres; road lines and crossings are left off

// Marker sizes as parts of the map's width.
constexpr float kPlayerSize = 0.15f;
constexpr float kGoalSize = 0.14f;
constexpr float kCarSize = 0.06f;
constexpr float kWalkerSize = 0.04f;

constexpr glm::vec4 kWhite{1.0f};
constexpr glm::vec4 kCarTint{0.95f, 0.3f, 0.25f, 1.0f};

// The map's square in GUI pixels (y down), and where a world point falls on it.
struct MapView {
    gui::Rect area;
    engine::Vec2 centre; // the player, world x and z
    float pixelsPerMetre;

    glm::vec2 toGui(float x, float z) const {
        return {area.x + area.width * 0.5f + (x - centre.x) * pixelsPerMetre,
                area.y + area.height * 0.5f - (z - centre.y) * pixelsPerMetre};
    }
    bool inside(glm::vec2 p, float margin) const {
        return p.x >= area.x + margin && p.x <= area.x + area.width - margin && p.y >= area.y + margin &&
               p.y <= area.y + area.height - margin;
    }
    // The point moved in along its line from the centre until it lies `margin` inside the rim.
    glm::vec2 onRim(glm::vec2 p, float margin) const {
        const glm::vec2 mid{area.x + area.width * 0.5f, area.y + area.height * 0.5f};
        const glm::vec2 half{area.width * 0.5f - margin, area.height * 0.5f - margin};
        const glm::vec2 d = p - mid;
        const float stretch = std::max(std::abs(d.x) / half.x, std::abs(d.y) / half.y);
        return stretch > 1.0f ? mid + d / stretch : p;
    }
};

void marker(gui::ImmediateGui& g, glm::vec2 at, float size, const char* picture, const glm::vec4& tint) {
    g.setColor(tint);
    g.drawTexture({at.x - size * 0.5f, at.y - size * 0.5f, size, size}, picture);
}

} // namespace

void Minimap::describe(engine::Schema<Minimap>& s) {
    s.field("frame", &Minimap::frame)
        .field("range", &Minimap::range)
        .field("streets", &Minimap::streets)
        .field("walkerTag", &Minimap::walkerTag);
}

void Minimap::start() {
    engine::GameObject* root = scene().findByName(streets, true);
    if (!root) return;
    for (engine::Transform* t : root->transform().children()) {
        if (!t->gameObject().getComponent<engine::MeshRenderer>()) continue;
        // The footprint of the box as it is turned in the world.
        const engine::Vec3 scale = t->lossyScale();
        const engine::Quat turn = t->rotation();
        const engine::Vec3 half = glm::abs(turn * engine::Vec3(scale.x * 0.5f, 0.0f, 0.0f)) +
                                  glm::abs(turn * engine::Vec3(0.0f, 0.0f, scale.z * 0.5f));
        if (std::min(half.x, half.z) * 2.0f < kNarrowestStreet) continue;
        const engine::Vec3 c = t->position();
        streets_.push_back({{c.x - half.x, c.z - half.z}, {c.x + half.x, c.z + half.z}});
    }
}

void Minimap::update() {
    const bool shown = hud::playUnderWay(scene()) && hud::player(scene()) != nullptr;
    if (frame && frame->gameObject().activeSelf() != shown) frame->gameObject().setActive(shown);
}

void Minimap::onGUI() {
    engine::GameObject* you = hud::player(scene());
    if (!frame || !frame->isActiveAndEnabled() || !you || range <= 0.0f) return;
    const engine::Engine& e = engine();
    const engine::Rect r = frame->screenRect();
    const gui::Rect area{r.x, static_cast<float>(e.screenHeight()) - r.y - r.height, r.width, r.height};
    const engine::Vec3 at = you->transform().position();
    const MapView map{area, {at.x, at.z}, area.width / range};
    gui::ImmediateGui& g = engine().gui();

    g.setColor(kWhite);
    for (const Area& street : streets_) {
        const glm::vec2 a = glm::clamp(map.toGui(street.min.x, street.max.y), glm::vec2(area.x, area.y),
                                       glm::vec2(area.x + area.width, area.y + area.height));
        const glm::vec2 b = glm::clamp(map.toGui(street.max.x, street.min.y), glm::vec2(area.x, area.y),
                                       glm::vec2(area.x + area.width, area.y + area.height));
        if (b.x - a.x > 0.5f && b.y - a.y > 0.5f) g.box({a.x, a.y, b.x - a.x, b.y - a.y});
    }

    for (game::CharterScript* follower : scene().components<game::CharterScript>()) {
        if (!follower->gameObject().activeInHierarchy()) continue;
        const engine::Vec3 p = follower->transform().position();
        const bool walker = follower->gameObject().compareTag(walkerTag);
        const float size = area.width * (walker ? kWalkerSize : kCarSize);
        const glm::vec2 dot = map.toGui(p.x, p.z);
        if (map.inside(dot, size * 0.5f)) marker(g, dot, size, "joystickKnob", walker ? kWhite : kCarTint);
    }

    if (const std::optional<hud::Goal> goal = hud::currentGoal(scene(), *you)) {
        const float size = area.width * kGoalSize;
        marker(g, map.onRim(map.toGui(goal->position.x, goal->position.z), size * 0.5f), size, "star",
               kWhite);
    }

    // The arrow points up for north (+z) and turns clockwise towards east (+x).
    const engine::Vec3 facing = you->transform().forward();
    const float heading = glm::degrees(std::atan2(facing.x, facing.z));
    const glm::vec2 middle{area.x + area.width * 0.5f, area.y + area.height * 0.5f};
    g.rotateAroundPivot(heading, middle);
    marker(g, middle, area.width * kPlayerSize, "arrow", kWhite);
}

} // namespace desktop
