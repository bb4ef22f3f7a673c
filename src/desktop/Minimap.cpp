#include "desktop/Minimap.hpp"

#include "desktop/HudTargets.hpp"
#include "desktop/MapFeature.hpp"
#include "engine/components/ImageWidget.hpp"
#include "engine/core/Engine.hpp"
#include "engine/platform/Log.hpp"
#include "pizza/CharterScript.hpp"

#include <algorithm>
#include <cmath>

namespace desktop {
namespace {

namespace gui = engine::gui;

constexpr float kThinnest = 1.5f;  // GUI pixels: a fence or a path stays visible however far it is zoomed out
constexpr float kSegments = 12.0f; // a long piece is drawn in parts of at most range / kSegments, so the
                                   // parts off the map can be left out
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
    s.field("frame", &Minimap::frame).field("range", &Minimap::range).field("walkerTag", &Minimap::walkerTag);
}

void Minimap::start() {
    // The ground does not move: it is read once.
    for (const MapFeature* feature : scene().components<MapFeature>()) {
        const std::optional<engine::Vec4> colour = feature->colour();
        if (!colour) {
            engine().log().write("Minimap: " + feature->gameObject().path() +
                                 " has a MapFeature of unknown kind \"" + feature->kind + "\"");
            continue;
        }
        for (const MapFeature::Piece& piece : feature->pieces())
            shapes_.push_back({piece.centre, piece.half, piece.yaw, *colour});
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

    const float part = range / kSegments;
    for (const Shape& shape : shapes_) {
        // A piece wholly off the map draws nothing: its circle (with the thinnest line's spill) is
        // left out before it is cut into parts.
        const glm::vec2 around = map.toGui(shape.centre.x, shape.centre.y);
        const float reach = glm::length(shape.half) * map.pixelsPerMetre + kThinnest;
        if (around.x + reach < area.x || around.x - reach > area.x + area.width || around.y + reach < area.y ||
            around.y - reach > area.y + area.height)
            continue;
        // Long pieces go in parts along their length; a part is drawn where its middle is on the map.
        const bool lengthwise = shape.half.y >= shape.half.x;
        const float length = 2.0f * (lengthwise ? shape.half.y : shape.half.x);
        const int parts = std::max(1, static_cast<int>(std::ceil(length / part)));
        const float step = length / static_cast<float>(parts);
        const float turn = glm::radians(shape.yaw);
        const engine::Vec2 axis = lengthwise ? engine::Vec2(std::sin(turn), std::cos(turn))
                                             : engine::Vec2(std::cos(turn), -std::sin(turn));
        const glm::vec2 size = glm::max(
            glm::vec2(lengthwise ? shape.half.x * 2.0f : step, lengthwise ? step : shape.half.y * 2.0f) *
                map.pixelsPerMetre,
            glm::vec2(kThinnest));
        // Pieces that lie square to north are cut at the map's edge exactly.
        const float quarter = std::fmod(std::abs(shape.yaw) + 0.5f, 90.0f);
        const bool square = quarter <= 1.0f;
        const bool across = square && std::fmod(std::abs(shape.yaw) + 45.0f, 180.0f) > 90.0f;
        const glm::vec2 upright = across ? glm::vec2(size.y, size.x) : size;
        for (int i = 0; i < parts; ++i) {
            const engine::Vec2 piece =
                shape.centre + axis * ((static_cast<float>(i) + 0.5f) * step - length * 0.5f);
            const glm::vec2 middle = map.toGui(piece.x, piece.y);
            g.resetState();
            g.setColor(shape.colour);
            if (square) {
                const glm::vec2 a = glm::clamp(middle - upright * 0.5f, glm::vec2(area.x, area.y),
                                               glm::vec2(area.x + area.width, area.y + area.height));
                const glm::vec2 b = glm::clamp(middle + upright * 0.5f, glm::vec2(area.x, area.y),
                                               glm::vec2(area.x + area.width, area.y + area.height));
                if (b.x - a.x > 0.5f && b.y - a.y > 0.5f)
                    g.drawTexture({a.x, a.y, b.x - a.x, b.y - a.y}, "mapTile");
                continue;
            }
            if (!map.inside(middle, 0.0f)) continue;
            g.rotateAroundPivot(shape.yaw, middle);
            g.drawTexture({middle.x - size.x * 0.5f, middle.y - size.y * 0.5f, size.x, size.y}, "mapTile");
        }
    }
    g.resetState();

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
