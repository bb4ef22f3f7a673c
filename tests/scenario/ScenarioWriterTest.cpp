/*
 * Checks that what the writer side produces can be read back by the lexer, the number parser and
 * the scenario parser. Words and numbers go out and back one at a time; then a short recording is
 * compared line by line and parsed as a whole.
 */
#include "scenario/ScenarioWriter.hpp"

#include "scenario/Format.hpp"
#include "scenario/Literals.hpp"
#include "scenario/Parser.hpp"

#include <gtest/gtest.h>
#include <sstream>

namespace scenario {
namespace {

TEST(ScenarioWriterTest, WordsReadBackUnchanged) {
    // The last literal is split because a hex escape takes every hex digit after it, and the e
    // would be read as part of \x9F.
    for (const char* text : {"plain", "Pizza Counter", "a#b", "say \"hi\"", "back\\slash", "two\nlines", "",
                             "#", "tag:Main Camera",
                             "Stra\xC3\x9F"
                             "e"}) {
        const std::vector<Word> words = lexLine("x " + formatWord(std::string_view(text)));
        ASSERT_EQ(words.size(), 2u) << text;
        EXPECT_EQ(words[1].text, text);
    }
}

TEST(ScenarioWriterTest, NumbersReadBackAsTheSameDouble) {
    for (double value : {0.0, -1.0, 0.1, 1.0 / 3.0, 123.456, 1e-7, 2.5e10, -0.0166667}) {
        const std::string text = formatNumber(value);
        // The text must be plain decimal, so 1e-7 has to be written out with its zeros and still
        // give the same double.
        EXPECT_EQ(text.find('e'), std::string::npos) << text;
        const auto back = parseNumber(text);
        ASSERT_TRUE(back) << text;
        EXPECT_EQ(*back, value) << text;
    }
}

TEST(ScenarioWriterTest, RecordedInputIsAScenarioThatParses) {
    std::ostringstream out;
    {
        // Frames are gathered and written as one count before the next command, so two calls
        // become "frames 2". The last frame has no command after it; the writer's end of scope
        // writes it, so the text is read only after this block.
        ScenarioWriter writer(out);
        writer.comment("recorded\nat 60 frames a second");
        writer.command({{"load", false}, {"3", false}});
        writer.frame();
        writer.touch(0, TouchPhase::Begin, {400.5, 240});
        writer.frame();
        writer.frame();
        writer.touch(0, TouchPhase::End, {});
        writer.key("escape", false);
        writer.key("left shift", true);
        writer.axis("Horizontal", -0.25);
        writer.command({{"expect", false}, {"text", false}, {"Pizza Counter", false}, {"42", true}});
        writer.frame();
    }
    EXPECT_EQ(out.str(), "# recorded at 60 frames a second\n"
                         "load 3\n"
                         "frames 1\n"
                         "touch 0 begin 400.5 240\n"
                         "frames 2\n"
                         "touch 0 end\n"
                         "key back\n"
                         "key \"left shift\" down\n"
                         "axis Horizontal -0.25\n"
                         "expect text \"Pizza Counter\" \"42\"\n"
                         "frames 1\n");
    const ParsedScenario parsed = parseScenario(out.str());
    EXPECT_TRUE(parsed.errors.empty());
    EXPECT_EQ(parsed.commands.size(), 10u);
}

} // namespace
} // namespace scenario
