/*
 * Plays small scenario files against fake hosts and checks the returned status, the printed lines
 * and the calls the hosts recorded. A test writes its files, runs them with an optional callback
 * that fills each host's state, then compares. The output holds the lines of the latest run, while
 * the list of states grows over several runs in one test, so the index given to callsAfterStart
 * counts hosts from the start of the test. Expected messages carry line numbers, so adding a line
 * to a scenario text shifts them.
 */
#include "scenario/ScenarioRunner.hpp"

#include "ScenarioFixture.hpp"

#include <gtest/gtest.h>
#include <stdexcept>

namespace scenario::testing {
namespace {

using Calls = std::vector<std::string>;
using ScenarioRunnerTest = ScenarioFixture;

TEST_F(ScenarioRunnerTest, EveryFileGetsAFreshHostInTheStartState) {
    const std::string a = write("a.scn", "prefs set LevelOpen 4\nload 3\nexpect quit no\n");
    const std::string b = write("b.scn", "expect pref LevelOpen absent\n");
    EXPECT_EQ(run({a, b}), AllHeld);
    ASSERT_EQ(states.size(), 2u);
    // 0.01666667 is the frame time of 1/60 s as the fake host records it. A further start-up call
    // has to be added here and to the 7 in the loop below.
    const Calls start{"reset",  "platform android", "screen 800 480", "dt 0.01666667",
                      "seed 1", "ads fill yes",     "ads delay 1"};
    for (const auto& state : states)
        EXPECT_EQ(Calls(state->calls.begin(), state->calls.begin() + 7), start);
    EXPECT_EQ(callsAfterStart(0), (Calls{"prefs set LevelOpen 4", "load 3"}));
    EXPECT_EQ(outputLines().back(), "2 passed, 0 failed");
}

// The first file holds two checks and fails scene 4, the second holds one and fails volume: 2 + 1
// passed, 1 + 1 failed. A plain mismatch does not end its file, and a check that holds prints
// nothing.
TEST_F(ScenarioRunnerTest, ClosingLineCountsExpectationsOverAllFiles) {
    const std::string a = write("a.scn", "load 3\nexpect scene 3\nexpect quit no\nexpect scene 4\n");
    const std::string b = write("b.scn", "expect timescale 1\nexpect volume 0\n");
    EXPECT_EQ(run({a, b}), SomeFailed);
    EXPECT_EQ(outputLines(), (Calls{a + ":4: expected scene 4, got scene 3",
                                    b + ":2: expected volume 0, got 1", "3 passed, 2 failed"}));
}

TEST_F(ScenarioRunnerTest, ALineThatCannotBeUnderstoodStopsItsFileBeforeItRuns) {
    const std::string bad = write("bad.scn", "load 1\nexpect scene 1\nframes x\nexpect scene 2\ntapp\n");
    const std::string good = write("good.scn", "expect quit no\n");
    EXPECT_EQ(run({bad, good}), NotUnderstood);
    EXPECT_EQ(outputLines(), (Calls{bad + ":3: frames: x is not a whole number (the number of frames)",
                                    bad + ":5: unknown command tapp", "1 passed, 0 failed"}));
    ASSERT_EQ(states.size(), 1u) << "no host is made for the file that was not understood";
}

// The last file is readable but fails its check, and the status is still NotUnderstood: an
// unreadable file outranks a failed expectation. Unreadable files add nothing to the closing
// counts.
TEST_F(ScenarioRunnerTest, AFileThatCannotBeReadExitsTwoAndTheOthersStillRun) {
    const std::string missing = (dir / "missing.scn").string();
    const std::string good = write("good.scn", "expect quit yes\n");
    EXPECT_EQ(run({missing, dir.path().string(), good}), NotUnderstood);
    EXPECT_EQ(outputLines(),
              (Calls{missing + ": cannot read the file: No such file or directory",
                     dir.path().string() + ": cannot read the file: it is a directory, not a regular file",
                     good + ":1: expected quit yes, got no", "0 passed, 1 failed"}));
}

// A file that checks nothing is a test that asserts nothing: it runs, and fails as one check.
TEST_F(ScenarioRunnerTest, AFileWithoutAnExpectationFailsAndTheOthersStillCount) {
    const std::string empty = write("empty.scn", "");
    const std::string remarks = write("remarks.scn", "# load 3\n# expect scene 3\n");
    const std::string setUp = write("setup.scn", "load 3\nframes 2\n");
    const std::string good = write("good.scn", "until quit no within 1\n");
    EXPECT_EQ(run({empty, remarks, setUp, good}), SomeFailed);
    const std::string none = ":1: expected at least one expect or until, got none";
    EXPECT_EQ(outputLines(), (Calls{empty + none, remarks + none, setUp + none, "1 passed, 3 failed"}));
    EXPECT_EQ(callsAfterStart(2), (Calls{"load 3", "frame", "frame"})) << "it still runs";
}

TEST_F(ScenarioRunnerTest, NoFilesIsAnError) {
    EXPECT_EQ(run({}), NotUnderstood);
    EXPECT_EQ(outputLines().back(), "0 passed, 0 failed");
}

TEST_F(ScenarioRunnerTest, AMissingObjectFailsAnExpectationButFailsTheFileInOtherCommands) {
    const int status = runText("expect active ghost yes\n"
                               "expect quit no\n"
                               "show ghost\n"
                               "expect quit no\n"
                               "frames 1\n");
    EXPECT_EQ(status, SomeFailed);
    EXPECT_EQ(outputLines(),
              (Calls{lastFile + ":1: expected active ghost yes, got no object at ghost",
                     lastFile + ":3: show ghost: no object at ghost; the rest of the file is skipped",
                     "1 passed, 2 failed"}));
    EXPECT_TRUE(callsAfterStart().empty());
}

// The objects exist in all three runs, so the lookup succeeds and the request itself is refused.
// Each refused line counts as one failure, and the expect after it is skipped.
TEST_F(ScenarioRunnerTest, WhatTheHostCannotDoFailsAndSkipsTheRest) {
    const auto prepare = [](FakeState& s) {
        s.failing = {"contact"};
        s.add("van");
        s.add("wall");
        s.add("sign");
    };
    runText("contact van wall\nexpect quit no\n", prepare);
    EXPECT_EQ(
        outputLines(),
        (Calls{lastFile +
                   ":1: contact van wall: the fake engine cannot contact; the rest of the file is skipped",
               "0 passed, 1 failed"}));

    // a tap needs the object's screen point, which needs a ray through a camera
    runText("tap sign\nexpect quit no\n", [&](FakeState& s) {
        prepare(s);
        s.failing = {"screenPoint"};
    });
    EXPECT_EQ(
        outputLines(),
        (Calls{lastFile + ":1: tap sign: the fake engine cannot screenPoint; the rest of the file is skipped",
               "0 passed, 1 failed"}));
    // Index 1 is the host of the second run. The screen point is worked out before the pointer
    // goes down, so a failing tap leaves no press behind.
    EXPECT_TRUE(callsAfterStart(1).empty()) << "no pointer and no frame";

    // in an expectation too: the object is there but cannot answer
    runText("expect text sign \"Hi\"\nexpect quit no\n", prepare);
    // A missing object fails only its own expectation, but an object without a text label ends the
    // file.
    EXPECT_EQ(outputLines(), (Calls{lastFile + ":1: expected text sign \"Hi\", got no text label on sign; "
                                               "the rest of the file is skipped",
                                    "0 passed, 1 failed"}));
}

TEST_F(ScenarioRunnerTest, AnEngineExceptionFailsTheFileAndTheNextFileStillRuns) {
    const std::string a = write("a.scn", "frames 3\nexpect quit no\n");
    const std::string b = write("b.scn", "expect quit no\n");
    const int status = run({a, b}, [](FakeState& s) {
        s.onFrame = [](FakeState& state) {
            if (state.frames == 2) throw std::runtime_error("the scene exploded");
        };
    });
    EXPECT_EQ(status, SomeFailed);
    // The exception is caught per file: the whole frames 3 command becomes one failure with the
    // exception's text, and its expect is skipped. The second file runs no frame, so its host
    // never throws and its check passes.
    EXPECT_EQ(outputLines(),
              (Calls{a + ":1: frames 3: engine error: the scene exploded; the rest of the file is skipped",
                     "1 passed, 1 failed"}));
}

// One row of the run table. The times stay text so that each number goes through the scenario
// parser exactly as written.
struct RunCase {
    const char* frameTime; // a dt command, or empty for the start state's 1/60 s
    const char* seconds;
    int frames;
};
void PrintTo(const RunCase& c, std::ostream* os) {
    *os << c.frameTime << " / run " << c.seconds;
}

class RunFrameCounts : public ScenarioFixture, public ::testing::WithParamInterface<RunCase> {};

TEST_P(RunFrameCounts, AreTheCeilingOfSecondsOverFrameTime) {
    const RunCase& c = GetParam();
    // An empty frameTime leaves a blank first line, which the parser accepts. The closing expect
    // is needed because a file without a check fails, and AllHeld would be out of reach.
    ASSERT_EQ(runText(std::string(c.frameTime) + "\nrun " + c.seconds + "\nexpect quit no\n"), AllHeld)
        << output;
    EXPECT_EQ(states[0]->frames, c.frames) << c.frameTime << ", run " << c.seconds;
}

// The frame count is seconds over frame time, rounded up, with rounding noise forgiven: 4.15 s at
// 1/60 s divides to 249.00000000000003, where a plain ceiling would run 250 frames. The tolerance
// must stay small, because 0.1000001 / 0.1 is about 1.000001 and still has to give 2. Real
// fractions go up: 1 / 0.016 = 62.5 gives 63.
INSTANTIATE_TEST_SUITE_P(FrameTimes, RunFrameCounts,
                         ::testing::Values(RunCase{"", "1", 60}, RunCase{"", "0.5", 30},
                                           RunCase{"", "10", 600}, RunCase{"", "0.01", 1},
                                           RunCase{"", "0", 0},
                                           RunCase{"", "4.15", 249},    // 4.15 / (1/60) is 249.00000000000003
                                           RunCase{"dt 0.3", "2.1", 7}, // 7.000000000000001
                                           RunCase{"dt 0.02", "0.14", 7},    // 7.000000000000001
                                           RunCase{"dt 0.01", "0.07", 7},    // 7.000000000000001
                                           RunCase{"dt 0.1", "0.3", 3},      // 2.9999999999999996
                                           RunCase{"dt 0.0166667", "1", 60}, // 59.99988: a true ceiling
                                           RunCase{"dt 0.016", "1", 63},     // 62.5
                                           RunCase{"dt 0.1", "0.05", 1}, RunCase{"dt 0.1", "0.1000001", 2}));

TEST_F(ScenarioRunnerTest, UntilRunsFramesUntilTheExpectationHolds) {
    // One second at 1/60 s allows 60 frames. The scene appears during frame 30, so the wait ends
    // there with half its time unused.
    const int status = runText("until scene 3 within 1\nexpect quit no\n", [](FakeState& s) {
        s.onFrame = [](FakeState& state) {
            if (state.frames == 30) state.scene = 3;
        };
    });
    EXPECT_EQ(status, AllHeld);
    EXPECT_EQ(states[0]->frames, 30);
    EXPECT_EQ(outputLines(), (Calls{"2 passed, 0 failed"}));
}

TEST_F(ScenarioRunnerTest, UntilThatNeverHoldsIsOneFailedCheckAfterItsTime) {
    // 2 s at 0.1 s a frame gives 20 frames, and the whole wait counts as one failure. Running out
    // of time does not end the file: the expect after it still passes.
    EXPECT_EQ(runText("dt 0.1\nuntil scene 3 within 2\nexpect quit no\n"), SomeFailed);
    EXPECT_EQ(states[0]->frames, 20);
    EXPECT_EQ(outputLines(),
              (Calls{lastFile + ":2: expected scene 3 within 2, got no scene loaded", "1 passed, 1 failed"}));
}

// The condition is tested before the first frame, so a state that already holds costs none.
TEST_F(ScenarioRunnerTest, UntilThatAlreadyHoldsRunsNoFrame) {
    EXPECT_EQ(runText("load 2\nuntil scene 2 within 5\n"), AllHeld);
    EXPECT_EQ(states[0]->frames, 0);
}

// During the wait a missing object means "not yet" and is no error. It is added in frame 5, and
// the wait ends with that frame.
TEST_F(ScenarioRunnerTest, UntilWaitsForAnObjectThatDoesNotExistYet) {
    const int status = runText("until active late yes within 1\n", [](FakeState& s) {
        s.onFrame = [](FakeState& state) {
            if (state.frames == 5) state.add("late");
        };
    });
    EXPECT_EQ(status, AllHeld) << output;
    EXPECT_EQ(states[0]->frames, 5);
}

TEST_F(ScenarioRunnerTest, TapRunsExactlyTwoFramesDownThenUp) {
    runText("tap-at 10 20\ntap play\ntap play via cam\n", [](FakeState& s) {
        // The fake host uses x and y of the position as the screen point, and a camera named with
        // via adds its own position: 400 + 5 = 405 and 240 - 5 = 235. The depth of 7 does not
        // reach the pointer call.
        s.add("play").position = {400, 240, 7};
        s.add("cam").position = {5, -5, 0};
    });
    // Each tap spends one frame with the pointer down and one after it is up, so a press and its
    // release never fall into the same frame.
    EXPECT_EQ(callsAfterStart(), (Calls{"down 10 20", "frame", "up", "frame",   //
                                        "down 400 240", "frame", "up", "frame", //
                                        "down 405 235", "frame", "up", "frame"}));
}

TEST_F(ScenarioRunnerTest, PressHoldsUntilReleaseAndRunsNoFrameItself) {
    runText("press-at 1 2\nframes 2\nrelease\nframes 1\n");
    EXPECT_EQ(callsAfterStart(), (Calls{"down 1 2", "frame", "frame", "up", "frame"}));
}

TEST_F(ScenarioRunnerTest, KeyBackIsAnEscapeReleaseForTheNextFrame) {
    runText("key back\nkey space down\nframes 1\n");
    EXPECT_EQ(callsAfterStart(), (Calls{"key escape up", "key space down", "frame"}));
}

TEST_F(ScenarioRunnerTest, PhysicsEventsRunTheNextFrameThemselves) {
    runText("contact van wall\ntrigger boy \"Pizza Counter\"\nbump boy wall\n", [](FakeState& s) {
        for (const char* name : {"van", "wall", "boy", "Pizza Counter"})
            s.add(name);
    });
    EXPECT_EQ(callsAfterStart(), (Calls{"contact van wall", "frame", "trigger boy Pizza Counter", "frame",
                                        "bump boy wall", "frame"}));
}

TEST_F(ScenarioRunnerTest, CallsPassTypedArgumentsAndResolvedObjects) {
    // Here yes passes as a yes/no value, 2 as a number and a quoted word as text, while the bare
    // word van is looked up as an object. The fake host numbers objects in the order they were
    // added, so van, after hud, is #2.
    runText("call hud GameDialogs.Dia_Paused yes 2 \"text\" van\n"
            "sequence Briefing.MissionCorutine2 \"typed\"\n"
            "call GameDialogs.Dia_Success ghost\n"
            "call GameDialogs.Dia_Failed\n",
            [](FakeState& s) {
                s.add("hud");
                s.add("van");
            });
    EXPECT_EQ(callsAfterStart(), (Calls{"call hud:GameDialogs.Dia_Paused yes 2 \"text\" #2",
                                        "sequence Briefing.MissionCorutine2 \"typed\""}));
    EXPECT_EQ(
        outputLines().front(),
        lastFile +
            ":3: call GameDialogs.Dia_Success ghost: no object at ghost; the rest of the file is skipped");
}

// The kind of the field decides how the words are read: the quoted "Pizza Counter" becomes an
// object here, where call would pass it as text, and on becomes yes.
TEST_F(ScenarioRunnerTest, SetReadsTheValueByTheKindOfTheField) {
    const int status = runText("set LevelStart.count 2\n"
                               "set Car.target \"Pizza Counter\"\n"
                               "set Label.caption Hello\n"
                               "set Marker.offset 1 2 3\n"
                               "set Timer.running on\n"
                               "expect field LevelStart.count 2\n"
                               "expect field Car.target \"Pizza Counter\"\n"
                               "expect field Label.caption Hello\n"
                               "expect field Marker.offset 1 2 3.00005\n"
                               "expect field Marker.offset 1 2 3.2 0.25\n"
                               "expect field Timer.running yes\n"
                               "set LevelStart.count 2.5\n"
                               "expect quit no\n",
                               [](FakeState& s) {
                                   s.add("Pizza Counter");
                                   s.fields["LevelStart.count"] = {FieldKind::Int, 0.0};
                                   s.fields["Car.target"] = {FieldKind::Object, ObjectValue{}};
                                   s.fields["Label.caption"] = {FieldKind::Text, std::string()};
                                   s.fields["Marker.offset"] = {FieldKind::Vector3, Vec3{}};
                                   s.fields["Timer.running"] = {FieldKind::Bool, false};
                               });
    EXPECT_EQ(status, SomeFailed);
    EXPECT_EQ(callsAfterStart(),
              (Calls{"set LevelStart.count 2", "set Car.target #1", "set Label.caption \"Hello\"",
                     "set Marker.offset 1 2 3", "set Timer.running yes"}));
    // Vectors match within a small tolerance, so 3.00005 passes against 3, and the explicit 0.25
    // lets 3.2 pass. The refused 2.5 is the one failure, and the expect after it is skipped.
    EXPECT_EQ(outputLines(),
              (Calls{lastFile + ":12: set LevelStart.count 2.5: the field holds a whole number; 2.5 "
                                "is not a whole number; the rest of the file is skipped",
                     "6 passed, 1 failed"}));
}

// A value of the wrong kind is more than a mismatch: the check cannot be made at all, so it counts
// as one failure and ends the file.
TEST_F(ScenarioRunnerTest, ExpectFieldWithAValueThatDoesNotFitTheFieldCannotBeChecked) {
    runText("expect field Timer.running 3\nexpect quit no\n", [](FakeState& s) {
        s.fields["Timer.running"] = {FieldKind::Bool, false};
    });
    EXPECT_EQ(outputLines(),
              (Calls{lastFile + ":1: expected field Timer.running 3, got the field holds yes/no; 3 is "
                                "not yes/no; the rest of the file is skipped",
                     "0 passed, 1 failed"}));
}

TEST_F(ScenarioRunnerTest, LogClearForgetsTheLinesSeenSoFar) {
    const int status = runText("expect log \"start\"\n"
                               "log clear\n"
                               "expect nolog \"start\"\n"
                               "frames 2\n"
                               "expect log \"tick\" count 2\n"
                               "expect logstart \"ti\"\n"
                               "log print\n"
                               "log clear\n"
                               "log print\n",
                               [](FakeState& s) {
                                   s.log = {"start"};
                                   s.onFrame = [](FakeState& state) { state.log.push_back("tick"); };
                               });
    EXPECT_EQ(status, AllHeld);
    EXPECT_EQ(outputLines(), (Calls{lastFile + ":7: log: tick", lastFile + ":7: log: tick",
                                    lastFile + ":9: log: no lines", "4 passed, 0 failed"}));
}

TEST_F(ScenarioRunnerTest, LogExpectationsStayExactOverLinesTheLogNoLongerKeeps) {
    const int status = runText("frames 10\n"
                               "expect log \"tick\" count 10\n"
                               "expect log \"frame 1\"\n"
                               "expect logstart \"fra\"\n"
                               "expect nolog \"tock\"\n"
                               "log clear\n"
                               "until log \"frame 12\" within 1\n"
                               "expect log \"tick\" count 2\n"
                               "expect nolog \"frame 1\"\n"
                               "expect logstart \"\"\n"
                               "log print\n",
                               [](FakeState& s) {
                                   s.logKept = 3;
                                   s.onFrame = [](FakeState& state) {
                                       state.log.push_back("tick");
                                       state.log.push_back("frame " + std::to_string(state.frames));
                                   };
                               });
    EXPECT_EQ(status, AllHeld);
    // After the clear, frames 11 and 12 write four lines and the last three are kept, hence one
    // earlier line. The check for no "frame 1" passes although "frame 11" contains it, because log
    // and nolog compare whole lines.
    EXPECT_EQ(outputLines(), (Calls{lastFile + ":11: log: (1 earlier line not kept)", lastFile + ":11: log: frame 11",
                                    lastFile + ":11: log: tick", lastFile + ":11: log: frame 12",
                                    "8 passed, 0 failed"}));
}

TEST_F(ScenarioRunnerTest, EditingCommandsReachTheHost) {
    // The default position tolerance lies between the two checks: 0.00009 off passes, 0.0002 off
    // fails.
    runText("hide van\nshow van\ndisable van Car\nenable van Car\nplace van 1 2 3 90\n"
            "spawn Crate tag Box sphere 0.5 trigger at 4 5 6 under van\nspawn Plain\n"
            "expect position van 1 2 3.00009\nexpect position van 1 2 3.0002\n",
            [](FakeState& s) { s.add("van"); });
    EXPECT_EQ(callsAfterStart(),
              (Calls{"hide van", "show van", "disable van Car", "enable van Car", "place van 1 2 3 90",
                     "spawn Crate tag Box sphere 0.5 trigger at 4 5 6 under van",
                     "spawn Plain box 1 1 1 at 0 0 0"}));
    EXPECT_EQ(outputLines(),
              (Calls{lastFile + ":9: expected position van 1 2 3.0002, got 1 2 3", "1 passed, 1 failed"}));
}

TEST_F(ScenarioRunnerTest, SetUpAndRawInputCommandsReachTheHost) {
    runText(
        "prefs clear\nrestart\nplatform editor-mac\nscreen 1024 768\ndt 0.02\nseed 7\nads fill no\n"
        "ads delay 0.5\ntouch 1 begin 3 4\ntouch 1 move 5 6\ntouch 1 end\nmouse 7 8\nmouse down\nmouse up\n"
        "axis Horizontal -0.5\naccel 0 -1 0\njoystick Move_Turn_Joystick 0 1\n"
        "joystick Move_Turn_Joystick release\n");
    // No frame is recorded, so none of these commands runs one; a scenario has to add frames or
    // run for the input to be played.
    EXPECT_EQ(callsAfterStart(),
              (Calls{"prefs clear", "restart", "platform editor-mac", "screen 1024 768", "dt 0.02", "seed 7",
                     "ads fill no", "ads delay 0.5", "touch 1 begin 3 4", "touch 1 move 5 6", "touch 1 end",
                     "mouse 7 8", "mouse down", "mouse up", "axis Horizontal -0.5", "accel 0 -1 0",
                     "joystick Move_Turn_Joystick 0 1", "joystick Move_Turn_Joystick release"}));
}

} // namespace
} // namespace scenario::testing
