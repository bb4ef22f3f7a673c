#pragma once

#include "engine/gui/ImmediateGui.hpp"

#include <unordered_set>

struct ImDrawList;

namespace engine::render {
class TextureCache;
}

namespace engine::gui {

// Draws a frame's recorded GUI commands into an ImGui draw list, back to front by
// depth, textures from the renderer's cache. GUI pixels are drawable pixels; they
// are turned into ImGui's points here, so high-DPI screens line up. Call between
// ImGuiBackend::newFrame() and render(), with the GL context of the cache current. Once for what
// is drawn under the top layer and once, after its widgets, for what its objects drew or what is
// drawn on them (`top` holds the layer's objects: topLayerObjects).
void drawGui(const ImmediateGui& gui, render::TextureCache& textures, ImDrawList& list,
             const std::unordered_set<const void*>& top = {}, bool onTop = false);

} // namespace engine::gui
