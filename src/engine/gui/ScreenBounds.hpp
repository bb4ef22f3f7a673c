#pragma once

#include "engine/core/Math.hpp"
#include "engine/gui/ImmediateGui.hpp"

#include <optional>
#include <utility>

namespace engine {
class Camera;
class MeshRenderer;
class TextLabel;
class UiText;
namespace assets {
class Catalog;
}
} // namespace engine

// Where things land on the screen, in pixels with the origin at the bottom left, cut to the
// screen; none when nothing of them is in front of the camera and on the screen.
namespace engine::gui {

engine::Rect unite(const engine::Rect& a, const engine::Rect& b);

// The box from `low` to `high` in the space that `model` places in the world, seen by `camera`.
std::optional<engine::Rect> projectBox(const Camera& camera, const Mat4& model, Vec3 low, Vec3 high,
                                       Vec2 screen);
// A world label's block of lines, as the renderer lines them up facing the camera.
std::optional<engine::Rect> projectLabel(const Camera& camera, const TextLabel& label, Vec2 screen);
// The model's bounds, or the unit primitive's, in the renderer's own space.
std::pair<Vec3, Vec3> meshBounds(const MeshRenderer& mesh, const assets::Catalog& catalog);
// The block a text's lines take in its rectangle (wrapped as the widget drawer wraps them), `scale`
// screen pixels to the design pixel; none for an empty text.
std::optional<engine::Rect> textInk(const UiText& text, const engine::Rect& rect, float scale);
// A GUI command's rectangle after its matrix.
engine::Rect guiCommandRect(const GuiCommand& command, float screenHeight);

} // namespace engine::gui
