/*
 * Cuts a target rectangle and a picture's texture square at matching places and pairs the cells,
 * so each piece carries both its screen rectangle and its texture range. The cuts form two
 * independent sets: the texture cuts come from the border and image size, the screen cuts from the
 * edge and target size.
 */
#include "engine/gui/NineSlice.hpp"

#include <algorithm>
#include <array>

namespace engine::gui {

std::vector<SliceQuad> nineSlice(const Rect& target, glm::ivec2 imageSize, int border, float edge) {
    if (border <= 0 || imageSize.x <= 0 || imageSize.y <= 0 || edge <= 0.0f)
        return {{target, {0.0f, 0.0f}, {1.0f, 1.0f}}};
    // A picture smaller than its two borders has no middle: the borders meet.
    const glm::vec2 inset = glm::min(glm::vec2(static_cast<float>(border)), glm::vec2(imageSize) * 0.5f);
    const glm::vec2 uvInset = inset / glm::vec2(imageSize);
    const glm::vec2 size(target.width, target.height);
    // Keep the corners square to each other: both sides shrink by the same factor.
    const float shrink = std::min({1.0f, size.x * 0.5f / edge, size.y * 0.5f / edge});
    const glm::vec2 cut(edge * shrink);

    const std::array<float, 4> xs{target.x, target.x + cut.x, target.x + size.x - cut.x, target.x + size.x};
    const std::array<float, 4> ys{target.y, target.y + cut.y, target.y + size.y - cut.y, target.y + size.y};
    const std::array<float, 4> us{0.0f, uvInset.x, 1.0f - uvInset.x, 1.0f};
    const std::array<float, 4> vs{0.0f, uvInset.y, 1.0f - uvInset.y, 1.0f};

    std::vector<SliceQuad> pieces;
    pieces.reserve(9);
    for (std::size_t row = 0; row < 3; ++row) {
        for (std::size_t column = 0; column < 3; ++column) {
            const Rect r{xs[column], ys[row], xs[column + 1] - xs[column], ys[row + 1] - ys[row]};
            // In that example the middle row runs from 15 to 15, so its three cells drop out and
            // six pieces remain.
            if (r.width <= 0.0f || r.height <= 0.0f) continue;
            pieces.push_back({r, {us[column], vs[row]}, {us[column + 1], vs[row + 1]}});
        }
    }
    return pieces;
}

} // namespace engine::gui
