/*
 * Pins the exact wording printed when a scenario expectation fails. Each case pairs one script
 * line with a function that fills the fake state and the message it should give. The test runs
 * that line through the fixture and compares the printed output, so a change of wording, number
 * format or line counting shows up here.
 */
#include "ScenarioFixture.hpp"

#include <gtest/gtest.h>

namespace scenario::testing {
namespace {

struct MessageCase {
    const char* line;
    std::function<void(FakeState&)> prepare;
    const char* message; // after "FILE:2: "
};
// gtest finds this by argument-dependent lookup, so it must stay in the namespace of MessageCase;
// a failing case is then shown by its script line.
void PrintTo(const MessageCase& c, std::ostream* os) {
    *os << c.line;
}

void noState(FakeState&) {}

// Values are chosen to contradict the cases below. What is not set here, such as the time scale,
// volume and quit state, comes from the fake's own defaults, and cases rely on those too.
void withPlay(FakeState& s) {
    FakeObject& play = s.add("play");
    play.text = "H";
    // Only z is off, by 0.5 from the expected 3, so the position check fails both without a
    // tolerance and with one of 0.25.
    play.position = {1, 2, 3.5};
    play.flags = {{"LevelStart", false}, {"widget", false}};
    s.add("Pizza Counter").text = "H";
    s.fields["LevelStart.count"] = {FieldKind::Int, 1.0};
    // An empty reference is reported as "nothing", unlike an expected path that matches no object,
    // which gives "no object at ghost".
    s.fields["Car.target"] = {FieldKind::Object, ObjectValue{}};
    // A single line makes the messages use the singular, "1 such line" and "among 1 line".
    s.log = {"x"};
    s.scene = 2;
    s.prefs["Stars"] = 3;
}

class ExpectationMessages : public ScenarioFixture, public ::testing::WithParamInterface<MessageCase> {};

TEST_P(ExpectationMessages, FailedExpectationIsOneLineWithFileAndLine) {
    EXPECT_EQ(runText(std::string("# the check is on line 2\n") + GetParam().line + "\n", GetParam().prepare),
              1);
    const std::vector<std::string> lines = outputLines();
    // Stops the test here on a wrong count, since the checks below index both lines.
    ASSERT_EQ(lines.size(), 2u) << output;
    EXPECT_EQ(lines[0], lastFile + ":2: " + GetParam().message);
    EXPECT_EQ(lines[1], "0 passed, 1 failed");
}

// Messages repeat the expectation with runs of spaces reduced to one and a trailing comment
// dropped, while quotes stay. The "a#b" case shows that a # inside quotes starts no comment.
INSTANTIATE_TEST_SUITE_P(
    Forms, ExpectationMessages,
    ::testing::Values(
        MessageCase{"expect scene 3", withPlay, "expected scene 3, got scene 2"},
        MessageCase{"expect scene 3", noState, "expected scene 3, got no scene loaded"},
        MessageCase{"expect active play no", withPlay, "expected active play no, got yes"},
        MessageCase{"expect enabled play LevelStart yes", withPlay,
                    "expected enabled play LevelStart yes, got no"},
        MessageCase{"expect widget play on", withPlay, "expected widget play on, got off"},
        MessageCase{"expect kinematic ghost yes", withPlay,
                    "expected kinematic ghost yes, got no object at ghost"},
        MessageCase{R"(expect text "Pizza Counter"   "Hi"  # spaces and a comment)", withPlay,
                    R"(expected text "Pizza Counter" "Hi", got "H")"},
        MessageCase{R"(expect text play "a#b")", withPlay, R"(expected text play "a#b", got "H")"},
        MessageCase{"expect position play 1 2 3", withPlay, "expected position play 1 2 3, got 1 2 3.5"},
        MessageCase{"expect position play 1 2 3 0.25", withPlay,
                    "expected position play 1 2 3 0.25, got 1 2 3.5"},
        MessageCase{"expect pref LevelOpen 2", withPlay, "expected pref LevelOpen 2, got absent"},
        MessageCase{"expect pref Stars absent", withPlay, "expected pref Stars absent, got 3"},
        MessageCase{"expect field LevelStart.count 2", withPlay, "expected field LevelStart.count 2, got 1"},
        MessageCase{"expect field Car.target play", withPlay, "expected field Car.target play, got nothing"},
        MessageCase{"expect field Car.target ghost", withPlay,
                    "expected field Car.target ghost, got no object at ghost"},
        MessageCase{"expect timescale 0", withPlay, "expected timescale 0, got 1"},
        MessageCase{"expect volume 0.5", withPlay, "expected volume 0.5, got 1"},
        MessageCase{R"(expect log "x" count 2)", withPlay, R"(expected log "x" count 2, got 1 such line)"},
        MessageCase{R"(expect log "y")", withPlay, R"(expected log "y", got no such line among 1 line)"},
        MessageCase{R"(expect nolog "x")", withPlay, R"(expected nolog "x", got 1 such line)"},
        MessageCase{R"(expect logstart "My Life")", withPlay,
                    R"(expected logstart "My Life", got no line starting so among 1 line)"},
        MessageCase{R"(expect url "https://example.org")", withPlay,
                    R"(expected url "https://example.org", got no URL opened)"},
        MessageCase{"expect quit yes", withPlay, "expected quit yes, got no"}));

} // namespace
} // namespace scenario::testing
