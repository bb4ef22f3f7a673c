#include "scenario/Lexer.hpp"

#include <gtest/gtest.h>

namespace scenario {
namespace {

Word bare(std::string text) {
    return {std::move(text), false};
}
Word quoted(std::string text) {
    return {std::move(text), true};
}

struct LexCase {
    const char* line;
    std::vector<Word> words;
};
void PrintTo(const LexCase& c, std::ostream* os) {
    *os << c.line;
}

class LexerCases : public ::testing::TestWithParam<LexCase> {};

TEST_P(LexerCases, SplitsWords) {
    EXPECT_EQ(lexLine(GetParam().line), GetParam().words) << GetParam().line;
}

INSTANTIATE_TEST_SUITE_P(
    Lines, LexerCases,
    ::testing::Values(
        // spaces and tabs separate words, around and between
        LexCase{"  tap\tcontrollers/pause  ", {bare("tap"), bare("controllers/pause")}},
        // a quoted word keeps its spaces
        LexCase{R"(tap "Pizza Counter")", {bare("tap"), quoted("Pizza Counter")}},
        // the three escapes
        LexCase{R"(x "say \"hi\"" "a\\b" "one\ntwo")",
                {bare("x"), quoted("say \"hi\""), quoted("a\\b"), quoted("one\ntwo")}},
        // a comment after a command, and a quote inside the comment does not matter
        LexCase{R"(frames 3 # wait "a bit)", {bare("frames"), bare("3")}},
        // a # inside quotes is text
        LexCase{R"(expect log "# not a comment")", {bare("expect"), bare("log"), quoted("# not a comment")}},
        // a # ends a bare word and starts a comment
        LexCase{"tap menu/#0", {bare("tap"), bare("menu/")}},
        // a comment directly after a closing quote
        LexCase{R"(a "b"# c)", {bare("a"), quoted("b")}}, LexCase{"# only a comment", {}}, LexCase{"   ", {}},
        // the empty text
        LexCase{R"(expect text x "")", {bare("expect"), bare("text"), bare("x"), quoted("")}},
        // backslashes outside quotes are plain characters
        LexCase{R"(key a\b down)", {bare("key"), bare("a\\b"), bare("down")}},
        // UTF-8 text
        LexCase{"expect text \"Stra\xC3\x9F"
                "e\" \xE2\x82\xAC",
                {bare("expect"), bare("text"),
                 quoted("Stra\xC3\x9F"
                        "e"),
                 bare("\xE2\x82\xAC")}}));

struct BadLine {
    const char* line;
    const char* message; // part of the message
};
void PrintTo(const BadLine& c, std::ostream* os) {
    *os << c.line;
}

class LexerErrors : public ::testing::TestWithParam<BadLine> {};

TEST_P(LexerErrors, NameTheFault) {
    try {
        lexLine(GetParam().line);
        FAIL() << "no error for " << GetParam().line;
    } catch (const SyntaxError& error) {
        EXPECT_NE(std::string(error.what()).find(GetParam().message), std::string::npos)
            << GetParam().line << ": " << error.what();
    }
}

INSTANTIATE_TEST_SUITE_P(Lines, LexerErrors,
                         ::testing::Values(BadLine{R"(tap "Pizza Counter)", "not closed"},
                                           BadLine{R"(tap "ends in a backslash\)", "not closed"},
                                           BadLine{R"(x "tab\there")", "unknown escape \\t"},
                                           BadLine{R"(x "a"b)", "after a closing quote"},
                                           BadLine{R"(tap tag:"Main Camera")", "quote inside the word"},
                                           BadLine{"x \xC3\x28", "not valid UTF-8 (byte 3)"},
                                           BadLine{"x \xC0\xAF", "not valid UTF-8"},         // overlong
                                           BadLine{"x \xED\xA0\x80", "not valid UTF-8"},     // surrogate
                                           BadLine{"x \xF4\x90\x80\x80", "not valid UTF-8"}, // past U+10FFFF
                                           BadLine{"x \xE2\x82", "not valid UTF-8"}));       // cut short

} // namespace
} // namespace scenario
