#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine::render {

// The face world labels are drawn in, measured without GL: the scene layer lines up
// a label's lines with the same advances the text pass draws them with. Glyphs are
// numbered by slot: the code points of kRanges in order, then one fallback slot that
// anything else draws as.
class LabelFace {
  public:
    // The bold face the GUI's own texts use.
    static constexpr const char* kFaceFile = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
    // Latin-1, and the typographic quotes, dashes and ellipsis that written texts use
    // (inclusive ranges, ascending).
    static constexpr std::pair<char32_t, char32_t> kRanges[] = {
        {0x0020, 0x00ff}, {0x2013, 0x2014}, {0x2018, 0x2019}, {0x201c, 0x201d}, {0x2026, 0x2026}};
    // Where the GUI library's own face stands in for a missing file: it is fixed
    // width, every glyph 7/13 of its line height wide.
    static constexpr float kFallbackFaceAdvance = 7.0f / 13.0f;
    static constexpr std::size_t kSlotCount = [] {
        std::size_t count = 1; // the fallback
        for (const auto& [first, last] : kRanges)
            count += last - first + 1;
        return count;
    }();
    static constexpr std::size_t kFallbackSlot = kSlotCount - 1;

    // Reads the face from `faceFile`; a file that is missing or not a font leaves the
    // GUI library's own face in its place.
    explicit LabelFace(const std::string& faceFile);

    // The face from kFaceFile, read once for the whole program.
    static const LabelFace& standard();

    // True when the file's face loaded, false when the GUI's own face stands in.
    bool systemFace() const { return !data_.empty(); }
    // The font file's bytes, empty when the GUI's own face stands in.
    std::span<const unsigned char> fontData() const { return data_; }

    // The slot `c` draws from; kFallbackSlot for a code point outside kRanges.
    static std::size_t slot(char32_t c);
    // The code point of a slot below kFallbackSlot; U+FFFD for the fallback slot.
    static char32_t codepoint(std::size_t slot);
    // How far the pen moves after the slot's glyph, in line heights. A code point in
    // kRanges that the face has no glyph for moves as the fallback does.
    float advance(std::size_t slot) const { return advances_.at(slot); }
    // The width of one line of UTF-8 text, in line heights.
    float lineWidth(std::string_view utf8) const;

  private:
    std::vector<unsigned char> data_;
    std::vector<float> advances_ =
        std::vector<float>(kSlotCount, kFallbackFaceAdvance); // by slot, line heights
};

// Takes one code point off the front of UTF-8 text, which must not be empty. A malformed or cut-off sequence
// yields U+FFFD and takes one byte, so a broken string still shows every other letter.
char32_t popCodepoint(std::string_view& utf8);

} // namespace engine::render
