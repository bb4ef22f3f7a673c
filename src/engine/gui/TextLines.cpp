/*
 * Splits text at its line breaks, then word-wraps each paragraph with ImGui's wrap routine and
 * measures each piece as it will be drawn. wrapText runs both loops, while the helpers above it
 * trim blanks, step over one letter and measure. The lines it returns are views, so the caller's
 * text must outlive them.
 */
#include "engine/gui/TextLines.hpp"

#include <cfloat>
#include <imgui.h>

namespace engine::gui {
namespace {

bool isBlank(char c) {
    return c == ' ' || c == '\t';
}

// One UTF-8 sequence, so a forced break never splits a letter.
const char* nextCodepoint(const char* s, const char* end) {
    ++s;
    while (s < end && (static_cast<unsigned char>(*s) & 0xC0) == 0x80)
        ++s;
    return s;
}

float lineWidth(const ImFont& font, float size, const char* begin, const char* end) {
    while (end > begin && isBlank(end[-1]))
        --end; // trailing blanks take no room
    return font.CalcTextSizeA(size, FLT_MAX, 0.0f, begin, end).x;
}

} // namespace

std::vector<TextLine> wrapText(const ImFont& font, float size, std::string_view text, float width) {
    std::vector<TextLine> lines;
    const float scale = font.FontSize > 0.0f ? size / font.FontSize : 1.0f;
    const char* s = text.data();
    const char* const end = s + text.size();
    while (true) {
        const char* paragraphEnd = s;
        while (paragraphEnd < end && *paragraphEnd != '\n')
            ++paragraphEnd;
        const char* line = s;
        // The body runs at least once, so an empty paragraph still takes up a line: "a\n\nb" gives
        // three lines, and empty text gives one of width 0.
        do {
            const char* breakAt =
                width > 0.0f ? font.CalcWordWrapPositionA(scale, line, paragraphEnd, width) : paragraphEnd;
            // When not even one letter fits, the wrap position may not advance; taking a letter
            // anyway keeps the loop from standing still.
            if (breakAt <= line) breakAt = nextCodepoint(line, paragraphEnd);
            // On an empty paragraph the forced step lands one past its end, and this brings it
            // back.
            if (breakAt > paragraphEnd) breakAt = paragraphEnd;
            const char* shownEnd = breakAt;
            while (shownEnd > line && isBlank(shownEnd[-1]))
                --shownEnd;
            lines.push_back({std::string_view(line, static_cast<std::size_t>(shownEnd - line)),
                             lineWidth(font, size, line, shownEnd)});
            line = breakAt;
            while (line < paragraphEnd && isBlank(*line))
                ++line; // a wrapped line starts at its word
        } while (line < paragraphEnd);
        if (paragraphEnd == end) break;
        s = paragraphEnd + 1;
    }
    return lines;
}

} // namespace engine::gui
