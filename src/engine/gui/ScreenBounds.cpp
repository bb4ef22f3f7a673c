/*
 * Turns boxes, labels, meshes, texts and GUI commands into screen rectangles with y running up.
 * World things become corner points that a camera projects; their extremes are then clipped to the
 * screen. Widget texts and GUI commands are already in pixels and skip the camera. Label and
 * widget texts share one line breaker, which measures in line heights, so callers convert to and
 * from that unit themselves.
 */
#include "engine/gui/ScreenBounds.hpp"

#include "engine/assets/Catalog.hpp"
#include "engine/components/Camera.hpp"
#include "engine/components/MeshRenderer.hpp"
#include "engine/components/TextLabel.hpp"
#include "engine/components/UiText.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/render/LabelFace.hpp"

#include <algorithm>
#include <array>
#include <string_view>
#include <vector>

namespace engine::gui {
namespace {

std::optional<engine::Rect> onScreen(float x0, float y0, float x1, float y1, Vec2 screen) {
    x0 = std::max(x0, 0.0f);
    y0 = std::max(y0, 0.0f);
    x1 = std::min(x1, screen.x);
    y1 = std::min(y1, screen.y);
    // A rectangle wholly outside turns inside out when clipped: on an 800 wide screen, x from 900
    // to 950 becomes 900 to 800. One that only touches the border ends up with no size, and both
    // give none.
    if (x1 <= x0 || y1 <= y0) return std::nullopt;
    return engine::Rect{x0, y0, x1 - x0, y1 - y0};
}

std::optional<engine::Rect> projectPoints(const Camera& camera, const std::vector<Vec3>& points,
                                          Vec2 screen) {
    // The extremes start inside out so that the first accepted point sets all four.
    float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
    bool any = false;
    for (const Vec3& p : points) {
        const Vec3 s = camera.worldToScreenPoint(p);
        // Points nearer than the near plane take no part in the extremes; if that drops every
        // point, there is no rectangle.
        if (s.z < camera.nearClip) continue;
        any = true;
        x0 = std::min(x0, s.x);
        y0 = std::min(y0, s.y);
        x1 = std::max(x1, s.x);
        y1 = std::max(y1, s.y);
    }
    if (!any) return std::nullopt;
    return onScreen(x0, y0, x1, y1, screen);
}

// The lines a text breaks into at `width` (line heights), each line's width.
std::vector<float> wrappedLines(std::string_view text, float width) {
    const render::LabelFace& face = render::LabelFace::standard();
    std::vector<float> lines;
    std::size_t begin = 0;
    // The comparison includes the size so that a trailing newline yields a last empty line; "a\n"
    // gives two lines.
    while (begin <= text.size()) {
        const std::size_t end = std::min(text.find('\n', begin), text.size());
        const std::string_view paragraph = text.substr(begin, end - begin);
        std::size_t lineStart = 0;
        std::size_t lastFit = 0;
        for (std::size_t i = 0; i <= paragraph.size(); ++i) {
            if (i < paragraph.size() && paragraph[i] != ' ') continue;
            // The second condition demands an earlier break point past the line's start; without
            // it an overlong first word would be cut to nothing.
            if (face.lineWidth(paragraph.substr(lineStart, i - lineStart)) > width && lastFit > lineStart) {
                lines.push_back(face.lineWidth(paragraph.substr(lineStart, lastFit - lineStart)));
                lineStart = lastFit + 1;
            }
            lastFit = i;
        }
        lines.push_back(face.lineWidth(paragraph.substr(lineStart)));
        begin = end + 1;
    }
    return lines;
}

} // namespace

engine::Rect unite(const engine::Rect& a, const engine::Rect& b) {
    const float x0 = std::min(a.x, b.x);
    const float y0 = std::min(a.y, b.y);
    const float x1 = std::max(a.x + a.width, b.x + b.width);
    const float y1 = std::max(a.y + a.height, b.y + b.height);
    return {x0, y0, x1 - x0, y1 - y0};
}

std::optional<engine::Rect> projectBox(const Camera& camera, const Mat4& model, Vec3 low, Vec3 high,
                                       Vec2 screen) {
    std::vector<Vec3> corners;
    for (int i = 0; i < 8; ++i) {
        // Each bit of the index picks low or high on one axis: 5 is binary 101, giving high x, low
        // y, high z.
        const Vec3 local((i & 1) ? high.x : low.x, (i & 2) ? high.y : low.y, (i & 4) ? high.z : low.z);
        corners.push_back(Vec3(model * Vec4(local, 1.0f)));
    }
    return projectPoints(camera, corners, screen);
}

std::optional<engine::Rect> projectLabel(const Camera& camera, const TextLabel& label, Vec2 screen) {
    if (label.text.empty()) return std::nullopt;
    const Mat4 world = label.transform().localToWorldMatrix();
    // The length of the matrix's second column is the world scale along y, so a scaled object
    // scales its text.
    const float height = label.characterSize * glm::length(Vec3(world[1]));
    // The huge width disables wrapping, so only newlines break a label.
    const std::vector<float> lines = wrappedLines(label.text, 1e30f);
    const float width = *std::max_element(lines.begin(), lines.end()) * height;
    const float tall = static_cast<float>(lines.size()) * height;
    // Where the anchor sits on the block, as the scene's frame lines labels up.
    static constexpr std::pair<std::string_view, Vec2> kAnchors[] = {
        {"upper-left", {0.0f, 0.0f}},  {"upper-center", {0.5f, 0.0f}},  {"upper-right", {1.0f, 0.0f}},
        {"middle-left", {0.0f, 0.5f}}, {"middle-center", {0.5f, 0.5f}}, {"middle-right", {1.0f, 0.5f}},
        {"lower-left", {0.0f, 1.0f}},  {"lower-center", {0.5f, 1.0f}},  {"lower-right", {1.0f, 1.0f}}};
    // An unknown anchor name keeps this centre.
    Vec2 anchor{0.5f, 0.5f};
    for (const auto& [name, at] : kAnchors)
        if (label.anchor == name) anchor = at;
    // Labels face the camera.
    const Quat turn = camera.transform().rotation();
    const Vec3 right = turn * Vec3(1.0f, 0.0f, 0.0f);
    const Vec3 up = turn * Vec3(0.0f, 1.0f, 0.0f);
    const Vec3 origin(world[3]);
    // Offsets run from the label's origin to the block's top left corner. A centred block 4 wide
    // and 2 tall gets left -2 and top 1; "upper-left" gets 0 and 0, so the block hangs below the
    // origin.
    const float left = -anchor.x * width;
    const float top = anchor.y * tall;
    return projectPoints(camera,
                         {origin + right * left + up * top, origin + right * (left + width) + up * top,
                          origin + right * left + up * (top - tall),
                          origin + right * (left + width) + up * (top - tall)},
                         screen);
}

std::pair<Vec3, Vec3> meshBounds(const MeshRenderer& mesh, const assets::Catalog& catalog) {
    // A model name the catalog does not find falls through to the primitive's bounds.
    if (!mesh.model.empty())
        if (const assets::Mesh* model = catalog.mesh(mesh.model.name))
            return {model->boundsMin, model->boundsMax};
    switch (mesh.shape()) {
    case Primitive::Cylinder:
    case Primitive::Capsule:
        return {Vec3(-0.5f, -1.0f, -0.5f), Vec3(0.5f, 1.0f, 0.5f)};
    case Primitive::Plane:
        return {Vec3(-5.0f, 0.0f, -5.0f), Vec3(5.0f, 0.0f, 5.0f)};
    case Primitive::Box:
    case Primitive::Sphere:
    case Primitive::Cone:
        break;
    }
    return {Vec3(-0.5f), Vec3(0.5f)};
}

std::optional<engine::Rect> textInk(const UiText& text, const engine::Rect& rect, float scale) {
    const float lineHeight = text.fontSize * scale;
    if (text.text.empty() || lineHeight <= 0.0f) return std::nullopt;
    // The limit is converted to line heights: 300 pixels at font size 20 and scale 1.5 allow 10.
    const std::vector<float> lines = wrappedLines(text.text, rect.width / lineHeight);
    // The cap matters for a single unbreakable word, which can be wider than the rectangle.
    const float width = std::min(rect.width, *std::max_element(lines.begin(), lines.end()) * lineHeight);
    const float height = static_cast<float>(lines.size()) * lineHeight;
    const float left = text.align == "left"    ? rect.x
                       : text.align == "right" ? rect.x + rect.width - width
                                               : rect.x + (rect.width - width) * 0.5f;
    // Here y runs up, so the distance below the rectangle's top edge is subtracted, and the
    // block's height once more to reach its bottom.
    const float top = rect.y + rect.height - text.linesBelowTop(rect.height, height);
    return engine::Rect{left, top - height, width, height};
}

engine::Rect guiCommandRect(const GuiCommand& command, float screenHeight) {
    // All four corners are compared because a matrix that rotates can make any of them the
    // extreme.
    const std::array<glm::vec2, 4> c = corners(command);
    float x0 = c[0].x, y0 = c[0].y, x1 = c[0].x, y1 = c[0].y;
    for (const glm::vec2& p : c) {
        x0 = std::min(x0, p.x);
        x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y);
        y1 = std::max(y1, p.y);
    }
    // GUI pixels run down from the top.
    return {x0, screenHeight - y1, x1 - x0, y1 - y0};
}

} // namespace engine::gui
