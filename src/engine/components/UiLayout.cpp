/*
 * Turns a widget's anchor and design-pixel rectangle into screen pixels. layoutRect finds the
 * frame the widget hangs in, takes the anchor as a fraction of that frame, then adds the offset
 * scaled by uiScale.
 */
#include "engine/components/UiLayout.hpp"

#include "engine/components/ImageWidget.hpp"
#include "engine/components/UiText.hpp"
#include "engine/core/GameObject.hpp"

#include <algorithm>
#include <optional>
#include <utility>

namespace engine {

namespace {
const std::pair<const char*, Vec2> kAnchors[] = {
    {"top-left", {0.0f, 1.0f}},    {"top", {0.5f, 1.0f}},    {"top-right", {1.0f, 1.0f}},
    {"left", {0.0f, 0.5f}},        {"center", {0.5f, 0.5f}}, {"right", {1.0f, 0.5f}},
    {"bottom-left", {0.0f, 0.0f}}, {"bottom", {0.5f, 0.0f}}, {"bottom-right", {1.0f, 0.0f}}};

Vec2 anchorFraction(const std::string& anchor) {
    for (const auto& [name, f] : kAnchors)
        if (anchor == name) return f;
    // An unknown name falls back to the centre; isKnownAnchor is the way to tell the two apart.
    return {0.5f, 0.5f};
}

std::optional<UiPlacement> placementOf(const GameObject& o) {
    // On an object with both widgets the image is the frame for its descendants.
    if (auto* img = o.getComponent<ImageWidget>()) return img->placement();
    if (auto* text = o.getComponent<UiText>()) return text->placement();
    return std::nullopt;
}
} // namespace

bool isKnownAnchor(const std::string& anchor) {
    return std::any_of(std::begin(kAnchors), std::end(kAnchors), [&](const auto& a) { return anchor == a.first; });
}

float uiScale(Vec2 screen, float userScale) {
    // The smaller ratio keeps the whole design screen in view: 1600 by 1200 gives min(2, 2.5), so
    // 2.
    return std::min(screen.x / kDesignWidth, screen.y / kDesignHeight) * userScale;
}

Rect layoutRect(const GameObject& object, const UiPlacement& p, Vec2 screen, float userScale) {
    Rect frame{0.0f, 0.0f, screen.x, screen.y};
    for (const GameObject* a = object.parentObject(); a; a = a->parentObject()) {
        if (const auto parent = placementOf(*a)) {
            // The ancestor finds its own frame in the same way, so the search stops at the nearest
            // one.
            frame = layoutRect(*a, *parent, screen, userScale);
            break;
        }
    }
    const float s = uiScale(screen, userScale);
    const Vec2 f = anchorFraction(p.anchor);
    const Vec2 centre{frame.x + frame.width * f.x + p.rect.x * s, frame.y + frame.height * f.y + p.rect.y * s};
    const Vec2 size{p.rect.z * s, p.rect.w * s};
    // At scale 2 on 1600 by 960, a top-left rect of 60, -30, 100, 40 has its centre at 120, 900
    // and size 200 by 80, so its corner is 20, 860.
    return {centre.x - size.x * 0.5f, centre.y - size.y * 0.5f, size.x, size.y};
}

} // namespace engine
