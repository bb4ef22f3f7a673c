#pragma once

#include <string_view>
#include <vector>

struct ImFont;

namespace engine::gui {

struct TextLine {
    std::string_view text; // a piece of the wrapped text, without its line break
    float width = 0.0f;    // drawn width at the size asked for
};

// Breaks text into the lines it is drawn in: at each '\n', and between words where a
// line would grow wider than `width` (a word wider than the line is broken where it
// runs out). The lines point into `text`.
std::vector<TextLine> wrapText(const ImFont& font, float size, std::string_view text, float width);

} // namespace engine::gui
