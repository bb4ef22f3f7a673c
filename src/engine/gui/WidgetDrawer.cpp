/*
 * Turns a scene's image and text widgets into ImGui draw-list commands. drawWidgets builds one
 * Context per call, walks the components in scene order and hands each to drawImage or drawText;
 * drawImage then chooses between a plain panel and a sliced picture. Rectangles come in screen
 * pixels with y up and sizes in design pixels, and both are converted to ImGui points with y down
 * before anything is drawn.
 */
#include "engine/gui/WidgetDrawer.hpp"

#include "engine/assets/Catalog.hpp"
#include "engine/components/ImageWidget.hpp"
#include "engine/components/UiButton.hpp"
#include "engine/components/UiText.hpp"
#include "engine/core/Engine.hpp"
#include "engine/gui/NineSlice.hpp"
#include "engine/gui/ScreenSpace.hpp"
#include "engine/gui/TextLines.hpp"
#include "engine/gui/UiFonts.hpp"
#include "engine/render/TextureCache.hpp"

#include <algorithm>
#include <cstdint>

namespace engine::gui {
namespace {

// Widget pictures are painted at twice the design screen's resolution, so a 9-slice
// border of b picture pixels is b / 2 design pixels on screen.
constexpr float kPicturePixelsPerDesignPixel = 2.0f;
constexpr float kPanelRounding = 12.0f; // design pixels
constexpr const char* kPressedSuffix = "Pressed";

// Apart from the space and scale it holds only references, so it must not outlive the drawWidgets
// call that builds it.
struct Context {
    const assets::Catalog& catalog;
    render::TextureCache& textures;
    const UiFonts& fonts;
    ImDrawList& list;
    ScreenSpace space;
    float scale; // screen pixels per design pixel
};

// The integer handle is widened to pointer size before it is cast to ImGui's opaque id.
ImTextureID textureId(render::TextureCache& textures, const std::string& name) {
    return reinterpret_cast<ImTextureID>(static_cast<std::intptr_t>(textures.texture(name)));
}

void drawPanel(const Context& c, const engine::Rect& r, const Vec4& color) {
    const ImVec2 min = c.space.topLeft(r);
    const ImVec2 max = c.space.bottomRight(r);
    // Half the height caps the radius, so the corners of a flat panel meet in a half circle and do
    // not overlap.
    const float rounding = std::min(c.space.points(kPanelRounding * c.scale), (max.y - min.y) * 0.5f);
    c.list.AddRectFilled(min, max, packColor(color), rounding);
    // The outline is the fill darkened to 55 percent with the same alpha, so a faded panel fades
    // as a whole.
    const Vec4 edge(Vec3(color) * 0.55f, color.a);
    c.list.AddRect(min, max, packColor(edge), rounding, 0, std::max(1.0f, c.space.points(1.5f * c.scale)));
}

void drawPicture(const Context& c, const engine::Rect& r, const std::string& name, const Vec4& tint) {
    const assets::Image* image = c.catalog.image(name);
    const ImTextureID id = textureId(c.textures, name);
    const ImU32 color = packColor(tint);
    // The slices are worked out in points, y down, as ImGui draws.
    const ImVec2 min = c.space.topLeft(r);
    const ImVec2 max = c.space.bottomRight(r);
    const Rect target{min.x, min.y, max.x - min.x, max.y - min.y};
    // A picture the catalog does not know is passed on with border 0 and size 0.
    const int border = image ? image->border : 0;
    const glm::ivec2 size = image ? glm::ivec2(image->width, image->height) : glm::ivec2(0);
    // A border of 24 picture pixels is 12 design pixels; at a scale of 1.5 and one pixel per point
    // it is drawn 18 points wide.
    const float edge = c.space.points(static_cast<float>(border) / kPicturePixelsPerDesignPixel * c.scale);
    for (const SliceQuad& piece : nineSlice(target, size, border, edge)) {
        c.list.AddImage(id, {piece.rect.x, piece.rect.y},
                        {piece.rect.x + piece.rect.width, piece.rect.y + piece.rect.height},
                        {piece.uv0.x, piece.uv0.y}, {piece.uv1.x, piece.uv1.y}, color);
    }
}

void drawImage(const Context& c, const ImageWidget& widget) {
    if (!widget.on) return;
    const engine::Rect r = widget.screenRect();
    Vec4 tint = widget.color;
    std::string picture = widget.image.name;
    const UiButton* button = widget.gameObject().getComponent<UiButton>();
    // The press shows only while the button itself is active. The tint applies in any case, but
    // the picture changes only if the catalog has a pressed one.
    if (button && button->isActiveAndEnabled() && button->isPressed()) {
        tint *= button->pressedTint;
        if (!picture.empty() && c.catalog.hasImage(picture + kPressedSuffix)) picture += kPressedSuffix;
    }
    if (picture.empty())
        drawPanel(c, r, tint);
    else
        drawPicture(c, r, picture, tint);
}

float alignedX(const std::string& align, float left, float width, float lineWidth) {
    if (align == "left") return left;
    if (align == "right") return left + width - lineWidth;
    return left + (width - lineWidth) * 0.5f;
}

void drawText(const Context& c, const UiText& text) {
    if (text.text.empty()) return;
    const engine::Rect r = text.screenRect();
    const float pixels = text.fontSize * c.scale;
    if (pixels <= 0.0f) return;
    // The face is chosen by height in pixels although the text is drawn at a size in points, so a
    // high-DPI screen gets the larger baked face it needs.
    ImFont* font = c.fonts.forSize(pixels);
    const float size = c.space.points(pixels);
    const ImVec2 min = c.space.topLeft(r);
    const ImVec2 max = c.space.bottomRight(r);
    const float width = max.x - min.x;
    const std::vector<TextLine> lines = wrapText(*font, size, text.text, width);
    const float lineHeight = size;
    // The lines are placed as one block: three lines of 20 points ask for the position of a block
    // 60 points high.
    float y = min.y + text.linesBelowTop(max.y - min.y, lineHeight * static_cast<float>(lines.size()));
    // Light text gets a soft shadow so it reads over the bright town.
    const float luminance = 0.3f * text.color.r + 0.59f * text.color.g + 0.11f * text.color.b;
    // Green weighs most and blue least: yellow scores 0.89 and gets a shadow, pure blue scores
    // 0.11 and gets none.
    const bool shadow = luminance > 0.5f;
    const float offset = std::max(1.0f, size * 0.06f);
    const ImU32 shadowColor = packColor({0.0f, 0.0f, 0.0f, 0.55f * text.color.a});
    const ImU32 color = packColor(text.color);
    for (const TextLine& line : lines) {
        const float x = alignedX(text.align, min.x, width, line.width);
        const char* begin = line.text.data();
        const char* end = begin + line.text.size();
        // The shadow goes into the list first so that the letters lie over it.
        if (shadow) c.list.AddText(font, size, {x + offset, y + offset}, shadowColor, begin, end);
        c.list.AddText(font, size, {x, y}, color, begin, end);
        y += lineHeight;
    }
}

} // namespace

void drawWidgets(Scene& scene, render::TextureCache& textures, const UiFonts& fonts, ImDrawList& list,
                 const std::unordered_set<const GameObject*>& top, bool onTop) {
    const Engine& engine = scene.engine();
    const Vec2 screen(static_cast<float>(engine.screenWidth()), static_cast<float>(engine.screenHeight()));
    const Context c{engine.assets(),
                    textures,
                    fonts,
                    list,
                    ScreenSpace::current(screen.y),
                    uiScale(screen, engine.uiScale())};
    for (const Component* component : scene.componentsInOrder()) {
        const ComponentType& type = component->type();
        // The identity of the type record decides the class, and the static casts below rest on
        // it.
        const bool image = &type == &componentType<ImageWidget>();
        const bool text = &type == &componentType<UiText>();
        if ((!image && !text) || !component->isActiveAndEnabled()) continue;
        // Given the same set, a widget passes for one value of onTop and fails for the other, so
        // the two passes neither repeat a widget nor drop one.
        if (top.contains(&component->gameObject()) != onTop) continue;
        if (image)
            drawImage(c, static_cast<const ImageWidget&>(*component));
        else
            drawText(c, static_cast<const UiText&>(*component));
    }
}

} // namespace engine::gui
