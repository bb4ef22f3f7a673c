// The label face's measures, headless: UTF-8 comes apart into the right code points,
// a line is as wide as its glyphs, and a missing font file leaves the GUI library's
// fixed-width face in its place.

#include "engine/render/LabelFace.hpp"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace engine::render {
namespace {

// Each call takes one code point off the front of the view. Where a sequence is invalid, a single
// byte is consumed as U+FFFD and decoding starts again at the next, so a cut-off "e2 80" gives two
// replacements and the x after a lone e2 survives.
TEST(LabelFaceText, Utf8ComesApartIntoCodePoints) {
    struct Case {
        const char* what;
        std::string text;
        std::vector<char32_t> expected;
    };
    const Case cases[] = {
        {"ASCII", "ab", {'a', 'b'}},
        {"Latin-1 in two bytes", "\xc3\xa9t\xc3\xa9", {0xe9, 't', 0xe9}},
        {"right single quote in three bytes", "they\xe2\x80\x99re", {'t', 'h', 'e', 'y', 0x2019, 'r', 'e'}},
        {"four bytes", "\xf0\x9f\x8d\x95", {0x1f355}},
        {"a stray continuation byte", "a\x80z", {'a', 0xfffd, 'z'}},
        {"a lead byte cut off by the end", "a\xe2\x80", {'a', 0xfffd, 0xfffd}},
        {"a lead byte cut off by a letter", "\xe2x", {0xfffd, 'x'}},
        {"an overlong slash", "\xc0\xaf", {0xfffd, 0xfffd}},
        {"a surrogate", "\xed\xa0\x80", {0xfffd, 0xfffd, 0xfffd}},
        {"past U+10FFFF", "\xf4\x90\x80\x80", {0xfffd, 0xfffd, 0xfffd, 0xfffd}},
        {"a byte no sequence starts with", "\xff", {0xfffd}},
    };
    for (const Case& c : cases) {
        std::string_view rest = c.text;
        std::vector<char32_t> got;
        // Ends because each call removes at least one byte, even from broken text.
        while (!rest.empty())
            got.push_back(popCodepoint(rest));
        EXPECT_EQ(got, c.expected) << c.what;
    }
    std::string_view empty;
    // An empty view has nothing to take, so callers must check first, as the loop above does.
    EXPECT_THROW(popCodepoint(empty), std::invalid_argument);
}

// slot and codepoint must be inverses for characters the atlas covers; others share the fallback
// slot.
TEST(LabelFaceText, SlotsRunThroughTheRangesThenFallBack) {
    for (const char32_t c : {U' ', U'A', U'~', U'\u00e9', U'\u00ff', U'\u2013', U'\u2014', U'\u2018',
                             U'\u2019', U'\u201c', U'\u201d', U'\u2026'}) {
        const std::size_t slot = LabelFace::slot(c);
        // Stops here on the fallback slot, which has no single character to map back to.
        ASSERT_LT(slot, LabelFace::kFallbackSlot) << std::hex << static_cast<unsigned>(c);
        EXPECT_EQ(LabelFace::codepoint(slot), c);
    }
    // U+0100 and U+2015 come right after covered characters, so they catch a range that reaches
    // one too far.
    for (const char32_t c : {U'\n', U'\u0100', U'\u2015', U'\u20ac', U'\U0001f355'})
        EXPECT_EQ(LabelFace::slot(c), LabelFace::kFallbackSlot) << std::hex << static_cast<unsigned>(c);
}

class LabelFaceWidths : public ::testing::Test {
  protected:
    // Skipping in SetUp keeps the test body from running. Without the system font the face has one
    // width for all, and the comparisons of narrow and wide letters would fail for no good reason.
    void SetUp() override {
        if (!face.systemFace())
            GTEST_SKIP() << LabelFace::kFaceFile << " is missing: install fonts-dejavu-core";
    }
    float advanceOf(char32_t c) const { return face.advance(LabelFace::slot(c)); }
    const LabelFace& face = LabelFace::standard();
};

// Four i's must be clearly narrower than two W's; in a fixed-width face they would be twice as
// wide.
TEST_F(LabelFaceWidths, LettersOfTheFaceHaveTheirOwnWidths) {
    // Narrow and wide letters, as a bold sans has them.
    EXPECT_LT(face.lineWidth("iiii"), 0.8f * face.lineWidth("WW"));
    for (const char32_t c : {U'i', U'W', U' ', U'\u2019'}) {
        EXPECT_GT(advanceOf(c), 0.1f) << std::hex << static_cast<unsigned>(c);
        EXPECT_LT(advanceOf(c), 1.2f) << std::hex << static_cast<unsigned>(c);
    }
}

// A line's width is the plain sum of its glyph advances, so the expected value is built glyph by
// glyph from the list in each row.
TEST_F(LabelFaceWidths, ALineIsAsWideAsItsGlyphs) {
    struct Case {
        const char* what;
        std::string text;
        std::vector<char32_t> glyphs; // what each is measured as
    };
    // The euro sign is valid UTF-8 and costs one fallback for its three bytes, while the two bytes
    // of a cut-off sequence cost one each.
    const Case cases[] = {
        {"plain letters", "Pizza", {'P', 'i', 'z', 'z', 'a'}},
        {"the typographic apostrophe is one glyph of its own", "it\xe2\x80\x99s", {'i', 't', 0x2019, 's'}},
        {"dashes and an ellipsis",
         "a\xe2\x80\x93"
         "b\xe2\x80\x94\xe2\x80\xa6",
         {'a', 0x2013, 'b', 0x2014, 0x2026}},
        {"a code point the atlas lacks draws as the fallback", "5\xe2\x82\xac", {'5', '?'}},
        {"each broken byte draws as one fallback", "a\xe2\x80", {'a', '?', '?'}},
    };
    for (const Case& c : cases) {
        float expected = 0.0f;
        for (const char32_t g : c.glyphs)
            expected += advanceOf(g);
        EXPECT_NEAR(face.lineWidth(c.text), expected, 1e-5f) << c.what;
    }
    EXPECT_EQ(face.lineWidth(""), 0.0f);
    // The fallback draws the question mark, which is wider than the apostrophe: a
    // three-byte apostrophe measured as anything else would show here.
    EXPECT_EQ(face.advance(LabelFace::kFallbackSlot), advanceOf('?'));
    EXPECT_LT(advanceOf(0x2019), 0.8f * advanceOf('?'));
}

// Whether the file is absent or unreadable as a font, construction must succeed and fall back.
TEST(LabelFaceFallback, AMissingOrBrokenFileLeavesTheFixedWidthFace) {
    const std::filesystem::path broken =
        std::filesystem::temp_directory_path() / "hc-label-face-not-a-font.ttf";
    // The unnamed stream closes at the end of the statement, so the text is on disk before a face
    // opens the file.
    std::ofstream(broken) << "this is not a font file, only some text in its place";
    for (const std::string& path : {std::string("/no/such/dir/face.ttf"), broken.string()}) {
        const LabelFace face(path);
        EXPECT_FALSE(face.systemFace()) << path;
        EXPECT_TRUE(face.fontData().empty()) << path;
        // The text has six bytes but four glyphs, as the apostrophe takes three bytes. Counting
        // bytes would give six advances instead of four.
        EXPECT_NEAR(face.lineWidth("iW\xe2\x80\x99?"), 4 * LabelFace::kFallbackFaceAdvance, 1e-5f) << path;
    }
    // The name in the shared temporary directory is fixed, so the file is cleared away for the
    // next run.
    std::filesystem::remove(broken);
}

} // namespace
} // namespace engine::render
