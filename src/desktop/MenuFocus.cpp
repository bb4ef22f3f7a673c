/*
 * Keeps one item of the top screen focused for players without a pointer. Each update() rebuilds
 * the list of items that can be pressed, finds the old focus in it or falls back to a main button,
 * and then applies the move from there. The item is remembered by its object and not by its index,
 * because the list may change between frames. rect() and pressPoint() answer for the screen and
 * item that the last update() left behind.
 */
#include "desktop/MenuFocus.hpp"

#include "desktop/ButtonShortcuts.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace desktop {
namespace {

struct Item {
    engine::GameObject* object;
    engine::Vec2 at; // screen pixels, origin bottom left
};

std::vector<Item> pressable(const ButtonShortcuts& screen) {
    std::vector<Item> items;
    for (engine::GameObject* o : screen.focus)
        if (auto at = screen.pressPoint(o)) items.push_back({o, *at});
    return items;
}

engine::Vec2 directionOf(MenuFocus::Move move) {
    switch (move) {
    case MenuFocus::Move::Up:
        return {0.0f, 1.0f};
    case MenuFocus::Move::Down:
        return {0.0f, -1.0f};
    case MenuFocus::Move::Left:
        return {-1.0f, 0.0f};
    case MenuFocus::Move::Right:
        return {1.0f, 0.0f};
    default:
        return {0.0f, 0.0f};
    }
}

// The nearest item that way: distance along it, with what lies off to the side counting double.
std::size_t nearestThatWay(const std::vector<Item>& items, std::size_t from, engine::Vec2 way) {
    std::size_t best = from;
    float bestScore = std::numeric_limits<float>::max();
    for (std::size_t i = 0; i < items.size(); ++i) {
        const engine::Vec2 delta = items[i].at - items[from].at;
        const float along = glm::dot(delta, way);
        // Items behind, or less than a pixel ahead, do not count. When none is left the starting
        // index is returned, so the focus stays put at the edge of a menu.
        if (i == from || along < 1.0f) continue;
        // Going up from (0, 0), an item at (0, 100) scores 100, while one at (30, 60) scores 60 +
        // 2 * 30 = 120 and loses although it is closer.
        const float score = along + 2.0f * std::abs(delta.x * way.y - delta.y * way.x);
        if (score < bestScore) {
            bestScore = score;
            best = i;
        }
    }
    return best;
}

} // namespace

void MenuFocus::update(const ButtonShortcuts* top, Move move) {
    if (top != screen_) {
        focused_ = nullptr;
        chosen_ = false;
    }
    screen_ = top;
    const std::vector<Item> items = top ? pressable(*top) : std::vector<Item>{};
    const auto at = [&items](const engine::GameObject* o) {
        return std::find_if(items.begin(), items.end(), [o](const Item& i) { return i.object == o; });
    };
    auto current = at(focused_);
    // A chosen item that can no longer be pressed also lands here, and the focus follows the main
    // button again.
    if (!chosen_ || current == items.end()) {
        // Until the player moves it the focus follows the main button, which a screen may
        // only open once it has set itself up (the level selection unlocks its levels).
        chosen_ = false;
        current = items.begin();
        for (const engine::GameObject* main : top ? top->mainButtons : std::vector<engine::GameObject*>{})
            if (const auto found = at(main); found != items.end()) {
                current = found;
                break;
            }
    }
    // Must come before the steps below, which divide by the item count and index the list.
    if (items.empty()) {
        focused_ = nullptr;
        return;
    }
    std::size_t index = static_cast<std::size_t>(current - items.begin());
    if (move == Move::Next) index = (index + 1) % items.size();
    // The size is added first because the index is unsigned: with 4 items, 0 becomes (0 + 4 - 1) %
    // 4 = 3.
    if (move == Move::Previous) index = (index + items.size() - 1) % items.size();
    if (const engine::Vec2 way = directionOf(move); way != engine::Vec2(0.0f))
        index = nearestThatWay(items, index, way);
    if (move != Move::None) chosen_ = true;
    focused_ = items[index].object;
}

std::optional<engine::Rect> MenuFocus::rect() const {
    return screen_ && focused_ ? pressRectOf(focused_, screen_->camera) : std::nullopt;
}

std::optional<engine::Vec2> MenuFocus::pressPoint() const {
    return screen_ && focused_ ? screen_->pressPoint(focused_) : std::nullopt;
}

} // namespace desktop
