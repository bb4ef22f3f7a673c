/*
 * Describes the text widget's fields, places it by the same layout as pictures and sets its lines
 * vertically.
 */
#include "engine/components/UiText.hpp"

#include "engine/core/Engine.hpp"

namespace engine {

void UiText::describe(Schema<UiText>& s) {
    s.field("text", &UiText::text)
        .field("color", &UiText::color)
        .field("fontSize", &UiText::fontSize)
        .field("align", &UiText::align)
        .field("verticalAlign", &UiText::verticalAlign)
        .field("anchor", &UiText::anchor)
        .field("rect", &UiText::rect);
}

Rect UiText::screenRect() const {
    const Engine& e = engine();
    return layoutRect(gameObject(), placement(),
                      {static_cast<float>(e.screenWidth()), static_cast<float>(e.screenHeight())}, e.uiScale());
}

// For a height of 100 and lines of 60 this gives 0 at top, 40 at bottom and 20 otherwise. Lines
// taller than the rectangle give a negative result, except at top.
float UiText::linesBelowTop(float rectHeight, float linesHeight) const {
    if (verticalAlign == "top") return 0.0f;
    if (verticalAlign == "bottom") return rectHeight - linesHeight;
    return (rectHeight - linesHeight) * 0.5f;
}

} // namespace engine
