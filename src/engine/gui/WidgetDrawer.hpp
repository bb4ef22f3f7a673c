#pragma once

#include <unordered_set>

struct ImDrawList;

namespace engine {
class GameObject;
class Scene;
} // namespace engine
namespace engine::render {
class TextureCache;
}

namespace engine::gui {

class UiFonts;

// Draws the scene's on-screen widgets in scene order, later ones on top: image
// widgets that are switched on (9-slice when the picture has a border, a rounded
// panel when it has none), texts in their rectangles, and buttons held down in their
// pressed tint and pressed picture. Call between ImGuiBackend::newFrame() and render(), once for
// the widgets off the top layer and once, later, for those on it (`top`: topLayerObjects).
void drawWidgets(Scene& scene, render::TextureCache& textures, const UiFonts& fonts, ImDrawList& list,
                 const std::unordered_set<const GameObject*>& top = {}, bool onTop = false);

} // namespace engine::gui
