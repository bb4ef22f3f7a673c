#include "engine/render/LabelFace.hpp"

#include <fstream>
#include <iterator>
#include <stb_truetype.h>
#include <stdexcept>

namespace engine::render {
namespace {

constexpr char32_t kReplacement = 0xfffd;

std::vector<unsigned char> readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return {};
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Advances in line heights, measured as the GUI library bakes a face: a line is the
// face's ascent to descent, and a code point the face lacks draws the first of
// '?' and ' ' it has.
bool measure(const std::vector<unsigned char>& data, std::vector<float>& advances) {
    // Shorter than a font's table directory: not a font, and too short to look into.
    if (data.size() < 12) return false;
    const int offset = stbtt_GetFontOffsetForIndex(data.data(), 0);
    stbtt_fontinfo info;
    if (offset < 0 || stbtt_InitFont(&info, data.data(), offset) == 0) return false;
    const float scale = stbtt_ScaleForPixelHeight(&info, 1.0f);
    const auto advanceOf = [&](int glyph) {
        int advance = 0;
        int bearing = 0;
        stbtt_GetGlyphHMetrics(&info, glyph, &advance, &bearing);
        return static_cast<float>(advance) * scale;
    };
    int fallback = stbtt_FindGlyphIndex(&info, '?');
    if (fallback == 0) fallback = stbtt_FindGlyphIndex(&info, ' ');
    const float fallbackAdvance = advanceOf(fallback);
    for (std::size_t slot = 0; slot < LabelFace::kFallbackSlot; ++slot) {
        const int glyph = stbtt_FindGlyphIndex(&info, static_cast<int>(LabelFace::codepoint(slot)));
        advances[slot] = glyph != 0 ? advanceOf(glyph) : fallbackAdvance;
    }
    advances[LabelFace::kFallbackSlot] = fallbackAdvance;
    return true;
}

} // namespace

LabelFace::LabelFace(const std::string& faceFile) : data_(readFile(faceFile)) {
    if (!measure(data_, advances_)) {
        data_.clear();
        advances_.assign(advances_.size(), kFallbackFaceAdvance);
    }
}

const LabelFace& LabelFace::standard() {
    static const LabelFace face(kFaceFile);
    return face;
}

std::size_t LabelFace::slot(char32_t c) {
    std::size_t base = 0;
    for (const auto& [first, last] : kRanges) {
        if (c >= first && c <= last) return base + (c - first);
        base += last - first + 1;
    }
    return kFallbackSlot;
}

char32_t LabelFace::codepoint(std::size_t slot) {
    for (const auto& [first, last] : kRanges) {
        if (slot <= last - first) return first + static_cast<char32_t>(slot);
        slot -= last - first + 1;
    }
    return kReplacement;
}

float LabelFace::lineWidth(std::string_view utf8) const {
    float width = 0.0f;
    while (!utf8.empty())
        width += advances_[slot(popCodepoint(utf8))];
    return width;
}

char32_t popCodepoint(std::string_view& utf8) {
    if (utf8.empty())
        throw std::invalid_argument("popCodepoint called on empty text: there is no code point to take");
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(utf8[i]); };
    const unsigned char lead = byte(0);
    // Sequence length, the lead byte's payload bits, and the smallest code point
    // that needs this length (anything smaller is an overlong spelling).
    struct Form {
        unsigned char mask, tag;
        std::size_t length;
        char32_t smallest;
    };
    constexpr Form kForms[] = {
        {0x80, 0x00, 1, 0x0}, {0xe0, 0xc0, 2, 0x80}, {0xf0, 0xe0, 3, 0x800}, {0xf8, 0xf0, 4, 0x10000}};
    for (const Form& form : kForms) {
        if ((lead & form.mask) != form.tag) continue;
        if (utf8.size() < form.length) break;
        char32_t c = lead & static_cast<unsigned char>(~form.mask);
        bool whole = true;
        for (std::size_t i = 1; i < form.length; ++i) {
            whole = whole && (byte(i) & 0xc0) == 0x80;
            c = (c << 6) | (byte(i) & 0x3f);
        }
        const bool surrogate = c >= 0xd800 && c <= 0xdfff;
        if (!whole || c < form.smallest || c > 0x10ffff || surrogate) break;
        utf8.remove_prefix(form.length);
        return c;
    }
    utf8.remove_prefix(1);
    return kReplacement;
}

} // namespace engine::render
