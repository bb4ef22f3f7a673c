/*
 * Replays recorded GUI commands into an ImGui draw list. drawGui takes them back to front, keeps
 * those that belong to the requested pass and hands each to the function for its kind. Rectangles
 * and matrices are in drawable pixels while ImGui wants points, so positions are divided by the
 * framebuffer scale on the way in. Textures are placed by corners that are already turned; the
 * other kinds are added upright and have their new vertices turned afterwards.
 */
#include "engine/gui/GuiDrawer.hpp"

#include "engine/render/TextureCache.hpp"

#include <cstdint>
#include <imgui.h>

namespace engine::gui {
namespace {

ImU32 packed(const glm::vec4& rgba) {
    return ImGui::ColorConvertFloat4ToU32(ImVec4(rgba.r, rgba.g, rgba.b, rgba.a));
}

// With a scale of 2, pixel 200 becomes point 100.
ImVec2 toPoints(const glm::vec2& pixels, const ImVec2& pixelsPerPoint) {
    return {pixels.x / pixelsPerPoint.x, pixels.y / pixelsPerPoint.y};
}

// Labels and boxes are laid out upright by ImGui and then turned by the GUI matrix
// vertex by vertex, so a rotated GUI turns them like its textures.
void transformSince(ImDrawList& list, int firstVertex, const glm::mat3& matrix,
                    const ImVec2& pixelsPerPoint) {
    // Starts at the count taken just before the shape was added, so only its own vertices move;
    // those of earlier commands have been turned already and must not be turned twice.
    for (int i = firstVertex; i < list.VtxBuffer.Size; ++i) {
        ImVec2& pos = list.VtxBuffer[i].pos;
        // Back to pixels for the multiplication, because the matrix holds its pivot offsets in
        // pixels; applied to points, a rotation would turn about the wrong spot on a scaled
        // screen.
        const glm::vec2 pixels(pos.x * pixelsPerPoint.x, pos.y * pixelsPerPoint.y);
        pos = toPoints(glm::vec2(matrix * glm::vec3(pixels, 1.0f)), pixelsPerPoint);
    }
}

void drawTexture(const GuiCommand& command, render::TextureCache& textures, ImDrawList& list,
                 const ImVec2& pixelsPerPoint) {
    const std::array<glm::vec2, 4> c = corners(command);
    // ImTextureID is a pointer here, so the texture number is widened to pointer size before the
    // cast.
    const auto id = reinterpret_cast<ImTextureID>(static_cast<std::intptr_t>(textures.texture(command.name)));
    list.AddImageQuad(id, toPoints(c[0], pixelsPerPoint), toPoints(c[1], pixelsPerPoint),
                      toPoints(c[2], pixelsPerPoint), toPoints(c[3], pixelsPerPoint), ImVec2(0, 0),
                      ImVec2(1, 0), ImVec2(1, 1), ImVec2(0, 1), packed(command.color));
}

void drawLabel(const GuiCommand& command, ImDrawList& list, const ImVec2& pixelsPerPoint) {
    const Rect& r = command.rect;
    const ImVec2 topLeft = toPoints({r.x, r.y}, pixelsPerPoint);
    const int first = list.VtxBuffer.Size;
    list.AddText(ImGui::GetFont(), ImGui::GetFontSize(), topLeft, packed(command.color), command.name.c_str(),
                 nullptr, r.width / pixelsPerPoint.x);
    transformSince(list, first, command.matrix, pixelsPerPoint);
}

void drawBox(const GuiCommand& command, ImDrawList& list, const ImVec2& pixelsPerPoint) {
    const Rect& r = command.rect;
    const ImVec2 min = toPoints({r.x, r.y}, pixelsPerPoint);
    const ImVec2 max = toPoints({r.x + r.width, r.y + r.height}, pixelsPerPoint);
    const int first = list.VtxBuffer.Size;
    // The recorded colour multiplies the panel's own: opaque white leaves it as written, an alpha
    // of 0.5 halves 0.75 to 0.375.
    list.AddRectFilled(min, max, packed(command.color * glm::vec4(0.1f, 0.1f, 0.12f, 0.75f)), 4.0f);
    list.AddRect(min, max, packed(command.color * glm::vec4(0.6f, 0.6f, 0.65f, 0.9f)), 4.0f);
    transformSince(list, first, command.matrix, pixelsPerPoint);
}

void drawFrame(const GuiCommand& command, ImDrawList& list, const ImVec2& pixelsPerPoint) {
    // The line is drawn centred on its path: inset by half of it, it stays inside the rectangle.
    const Rect& r = command.rect;
    // For x 10, width 100 and a line of 4, the path runs from 12 to 108 and the line covers 10 to
    // 110.
    const float half = command.lineWidth * 0.5f;
    const ImVec2 min = toPoints({r.x + half, r.y + half}, pixelsPerPoint);
    const ImVec2 max = toPoints({r.x + r.width - half, r.y + r.height - half}, pixelsPerPoint);
    const int first = list.VtxBuffer.Size;
    list.AddRect(min, max, packed(command.color), 6.0f / pixelsPerPoint.x, 0,
                 command.lineWidth / pixelsPerPoint.x);
    transformSince(list, first, command.matrix, pixelsPerPoint);
}

} // namespace

void drawGui(const ImmediateGui& gui, render::TextureCache& textures, ImDrawList& list,
             const std::unordered_set<const void*>& top, bool onTop) {
    const ImVec2 scale = ImGui::GetIO().DisplayFramebufferScale;
    // A scale of zero or less counts as 1, since each conversion divides by it.
    const ImVec2 pixelsPerPoint(scale.x > 0.0f ? scale.x : 1.0f, scale.y > 0.0f ? scale.y : 1.0f);
    for (const GuiCommand* command : gui.drawOrder()) {
        // A command is on top if its owner or its subject is in the set. The passes with onTop
        // false and true thus split the commands without overlap, and the default empty set with
        // false draws them all. The set must not hold null: commands without a subject carry null
        // and would all match.
        if ((top.contains(command->owner) || top.contains(command->subject)) != onTop) continue;
        switch (command->kind) {
        case CommandKind::Texture:
            drawTexture(*command, textures, list, pixelsPerPoint);
            break;
        case CommandKind::Label:
            drawLabel(*command, list, pixelsPerPoint);
            break;
        case CommandKind::Box:
            drawBox(*command, list, pixelsPerPoint);
            break;
        case CommandKind::Frame:
            drawFrame(*command, list, pixelsPerPoint);
            break;
        }
    }
}

} // namespace engine::gui
