/*
 * Tells the schema the names of the label's text, colour, line height and anchor fields.
 */
#include "engine/components/TextLabel.hpp"

namespace engine {

void TextLabel::describe(Schema<TextLabel>& s) {
    s.field("text", &TextLabel::text)
        .field("color", &TextLabel::color)
        .field("characterSize", &TextLabel::characterSize)
        .field("anchor", &TextLabel::anchor);
}

} // namespace engine
