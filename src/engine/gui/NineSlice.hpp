#pragma once

#include "engine/gui/ImmediateGui.hpp"

#include <glm/glm.hpp>
#include <vector>

namespace engine::gui {

struct SliceQuad {
    Rect rect;     // where the piece goes (y down)
    glm::vec2 uv0; // texture coordinates of its top left (0..1, v down)
    glm::vec2 uv1; // and of its bottom right
};

// The pieces of a 9-slice picture stretched into `target`: the corners keep `edge`
// on screen (less when the target is smaller than two edges), the edges stretch
// along their side and the middle both ways. `border` is the picture's own inset in
// its pixels. Pieces of no size are left out; a border of 0 gives one stretched piece.
std::vector<SliceQuad> nineSlice(const Rect& target, glm::ivec2 imageSize, int border, float edge);

} // namespace engine::gui
