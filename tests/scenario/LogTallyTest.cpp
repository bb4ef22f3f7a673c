/*
 * Checks that a log tally counts lines for the texts and prefixes that the parsed commands ask
 * about, and that clearing it resets the counts.
 */
#include "scenario/LogTally.hpp"

#include "scenario/Parser.hpp"

#include <gtest/gtest.h>
#include <stdexcept>

namespace scenario {
namespace {

TEST(LogTallyTest, CountsTheWatchedTextsAndPrefixesOfExpectAndUntilOnly) {
    const ParsedScenario parsed = parseScenario("expect log \"My Life is 1\"\n"
                                                "expect logstart \"My\"\n"
                                                "expect logstart \"My Life is \"\n"
                                                "until logstart \"My Life is 12345\" within 1\n");
    ASSERT_TRUE(parsed.errors.empty());
    LogTally tally(parsed.commands);
    for (const char* line : {"My Life is 1", "My", "M", "My Life is 1", "Myself", "nikal agya....", ""})
        tally.add(line);
    struct Case {
        std::int64_t counted;
        std::int64_t expected;
        const char* what;
    };
    // "My" is matched by both "My Life is 1" lines, "My" itself and "Myself", which makes 4; "M"
    // is too short. The total of 7 includes the repeated and the empty line.
    const Case cases[] = {
        {tally.exact("My Life is 1"), 2, "an exact text"},
        {tally.starting("My"), 4, "a prefix that is a whole line, and a shorter line than it"},
        {tally.starting("My Life is "), 2, "a longer prefix of the same lines"},
        {tally.starting("My Life is 12345"), 0, "a prefix longer than every line"},
        {tally.lines(), 7, "every line"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.counted, c.expected) << c.what;
    EXPECT_THROW(tally.exact("nikal agya...."), std::logic_error)
        << "a line no expectation names is not kept";
    tally.clear();
    // Returns 0 instead of throwing, so clear drops the counts but keeps the watched texts.
    EXPECT_EQ(tally.exact("My Life is 1"), 0);
    EXPECT_EQ(tally.lines(), 0);
}

} // namespace
} // namespace scenario
