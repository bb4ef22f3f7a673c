#pragma once

#include "engine/core/Math.hpp"

#include <imgui.h>

namespace engine::gui {

// The game lays out on-screen things in drawable pixels with the origin at the
// bottom left; ImGui draws in points from the top left. High-DPI screens have more
// than one pixel per point.
struct ScreenSpace {
    float height = 0.0f; // drawable pixels
    ImVec2 pixelsPerPoint{1.0f, 1.0f};

    // For the ImGui frame being built.
    static ScreenSpace current(float screenHeight) {
        const ImVec2 scale = ImGui::GetIO().DisplayFramebufferScale;
        return {screenHeight, {scale.x > 0.0f ? scale.x : 1.0f, scale.y > 0.0f ? scale.y : 1.0f}};
    }
    ImVec2 point(Vec2 pixels) const {
        return {pixels.x / pixelsPerPoint.x, (height - pixels.y) / pixelsPerPoint.y};
    }
    ImVec2 topLeft(const engine::Rect& r) const { return point({r.x, r.y + r.height}); }
    ImVec2 bottomRight(const engine::Rect& r) const { return point({r.x + r.width, r.y}); }
    float points(float pixels) const { return pixels / pixelsPerPoint.y; }
};

inline ImU32 packColor(const Vec4& rgba) {
    return ImGui::ColorConvertFloat4ToU32(ImVec4(rgba.r, rgba.g, rgba.b, rgba.a));
}

} // namespace engine::gui
