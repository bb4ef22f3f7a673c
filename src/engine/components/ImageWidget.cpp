/*
 * Lists the picture's fields for the schema and works out its rectangle in screen pixels, leaving
 * the arithmetic to layoutRect.
 */
#include "engine/components/ImageWidget.hpp"

#include "engine/core/Engine.hpp"

namespace engine {

void ImageWidget::describe(Schema<ImageWidget>& s) {
    s.field("image", &ImageWidget::image)
        .field("color", &ImageWidget::color)
        .field("on", &ImageWidget::on)
        .field("anchor", &ImageWidget::anchor)
        .field("rect", &ImageWidget::rect);
}

// Worked out afresh on each call, so a resized screen or a moved ancestor shows at once.
Rect ImageWidget::screenRect() const {
    const Engine& e = engine();
    return layoutRect(gameObject(), placement(),
                      {static_cast<float>(e.screenWidth()), static_cast<float>(e.screenHeight())}, e.uiScale());
}

} // namespace engine
