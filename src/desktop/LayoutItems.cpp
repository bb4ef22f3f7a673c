/*
 * Adds the player and the current guide arrow to the engine's list of screen items. For each, the
 * camera viewing its layer is found, the boxes of its parts are projected to the screen, and the
 * results are united into one rectangle. The player is measured by colliders and the arrow by
 * meshes, and either is left out when it has no camera or no rectangle.
 */
#include "desktop/LayoutItems.hpp"

#include "desktop/HudTargets.hpp"
#include "engine/components/Camera.hpp"
#include "engine/components/MeshRenderer.hpp"
#include "engine/core/Engine.hpp"
#include "engine/gui/ScreenBounds.hpp"
#include "engine/physics/Colliders.hpp"

#include <optional>

namespace desktop {
namespace {

namespace gui = engine::gui;

std::optional<engine::Rect> either(const std::optional<engine::Rect>& a,
                                   const std::optional<engine::Rect>& b) {
    // An empty side gives way to the other, so a union can start from nothing and parts that
    // project to nothing leave it unchanged.
    if (!a) return b;
    if (!b) return a;
    return gui::unite(*a, *b);
}

// Each component of the kind on the object and below it.
template <class T, class F> void eachInTree(engine::GameObject& o, const F& f) {
    // The object's own components come first, then those of each child in turn, down to the
    // leaves.
    for (T* c : o.getComponents<T>())
        f(*c);
    for (engine::Transform* child : o.transform().children())
        eachInTree<T>(child->gameObject(), f);
}

engine::Vec2 screenOf(const engine::Engine& e) {
    return {static_cast<float>(e.screenWidth()), static_cast<float>(e.screenHeight())};
}

std::optional<engine::Rect> bodyOnScreen(const engine::Camera& camera, engine::GameObject& o,
                                         engine::Vec2 screen) {
    std::optional<engine::Rect> r;
    eachInTree<engine::Collider>(o, [&](const engine::Collider& c) {
        // Triggers are zones rather than solid body, and would make the rectangle larger than what
        // the player sees.
        if (c.isTrigger || !c.isActiveAndEnabled()) return;
        // These bounds are already in world space, hence the identity matrix in the projection
        // below; drawnOnScreen has mesh bounds in local space and passes the renderer's own matrix
        // instead.
        const engine::Bounds b = c.bounds();
        r = either(r, gui::projectBox(camera, engine::Mat4(1.0f), b.min, b.max, screen));
    });
    return r;
}

// A guide arrow by what is drawn of it.
std::optional<engine::Rect> drawnOnScreen(const engine::Camera& camera, engine::GameObject& o,
                                          engine::Vec2 screen) {
    std::optional<engine::Rect> r;
    eachInTree<engine::MeshRenderer>(o, [&](const engine::MeshRenderer& m) {
        if (!m.isActiveAndEnabled()) return;
        const auto [low, high] = gui::meshBounds(m, o.engine().assets());
        r = either(r, gui::projectBox(camera, m.transform().localToWorldMatrix(), low, high, screen));
    });
    return r;
}

} // namespace

std::optional<engine::Rect> playerOnScreen(engine::Scene& scene, engine::GameObject& player) {
    // The camera is chosen by the player's layer, so the rectangle belongs to the view that draws
    // them.
    engine::Camera* camera = hud::viewingCamera(scene, player.layer());
    if (!camera) return std::nullopt;
    return bodyOnScreen(*camera, player, screenOf(scene.engine()));
}

std::optional<engine::Rect> arrowDrawnOnScreen(engine::Scene& scene, engine::GameObject& arrow) {
    engine::Camera* camera = hud::viewingCamera(scene, arrow.layer());
    if (!camera) return std::nullopt;
    return drawnOnScreen(*camera, arrow, screenOf(scene.engine()));
}

std::vector<gui::ScreenItem> layoutItems(engine::Scene& scene, const engine::AdService& ads) {
    std::vector<gui::ScreenItem> items = gui::screenItems(scene, ads);
    // Before play starts and while a dialog is up, the world under them is no one's concern.
    engine::GameObject* you = hud::playUnderWay(scene) ? hud::player(scene) : nullptr;
    // With play not under way or no player found, the engine's own items are the whole answer.
    if (!you) return items;
    if (const auto r = playerOnScreen(scene, *you))
        items.push_back({you->path(), gui::ItemKind::Player, *r, you, 0});
    // The goal depends on the player, so the arrow is looked for only once there is one; it can be
    // listed even when the player has no rectangle.
    if (const std::optional<hud::Goal> goal = hud::currentGoal(scene, *you))
        if (const auto r = arrowDrawnOnScreen(scene, *goal->arrow))
            items.push_back({goal->arrow->path(), gui::ItemKind::Marker, *r, goal->arrow, 0});
    return items;
}

} // namespace desktop
