/*
 * Walks horses into goals and checks whether the contact leads to a hand-over, the truck drive or
 * the end of the level. Each test loads a level from buildHorseLevel(), bumps a horse into an
 * object and then reads either the spies' ordered record or the final state of the scene. The
 * record pins the order of steps, including when LevelStart::count and the clip players change
 * between them. The control mode outlives a scene load, so tests that loop over cases reset the
 * registry first.
 */
#include "horses/HorseWorking.hpp"

#include "HorseLevel.hpp"
#include "horses/JoystickEvent1.hpp"
#include "pizza/JoystickEvent.hpp"
#include "shell/LevelStart.hpp"

#include <gtest/gtest.h>

namespace game::horsetest {
namespace {

struct HorseLevelTest : ::testing::Test {
    HorseWorld w;

    // The record is cleared after loading, so it starts with the first contact and holds nothing
    // from building the scene.
    void open(int scene, HorseLevelOptions options = {}) {
        w.load([&](engine::Scene& s) { buildHorseLevel(s, options); }, scene);
        shownAndHidden.clear();
    }
    engine::GameObject& at(const char* name) { return w.find(name); }
    bool shown(const char* name) { return at(name).activeSelf(); }
    // Asking for horse 2 requires a level built with JoystickEvent1, because the component is used
    // directly.
    bool clipPlayerOn(int horse) {
        engine::GameObject& camera = at("Main Camera");
        if (horse == 1) return camera.getComponent<JoystickEvent>()->enabled();
        return camera.getComponent<JoystickEvent1>()->enabled();
    }
    void walkInto(const char* horse, const char* goal) { w.bump(at(horse), at(goal)); }

    // What a contact led to, read from the scene a little over a second later.
    std::string outcome() {
        // Waits past the one-second delay of a delivery, so its dialog is already up when the
        // scene is read.
        w.seconds(1.1);
        // The truck is tested before the hand-overs because a takeover hides a horse too. With
        // horse 1 hidden and the truck shown, the answer is "truck 1", not "hand-over 1".
        if (shown(names::truck)) return std::string("truck ") + (!shown(names::horse1) ? "1" : "2");
        // A delivered horse stays visible, so the hidden joystick tells which side arrived.
        // Joystick 2 is hidden from the start when horse 1 goes first, which is why joystick 1 is
        // the one asked.
        if (shown("Main Camera/success"))
            return std::string("delivery ") + (!shown(names::joystick1) ? "1" : "2");
        if (!shown(names::horse1)) return "hand-over 1";
        if (!shown(names::horse2)) return "hand-over 2";
        return "nothing";
    }
};

// The number in an outcome belongs to the goal's side, not to the walker: horse 1 walking into
// "destination 1" in scene 13 gives "delivery 2".
struct RowCase {
    int scene;
    const char* goal; // the name of the object horse 1 walks into
    const char* outcome;
};

// Which goal hands over and which ends, scene by scene; both goals are shown, so
// either can be reached first and only the touched name decides.
const RowCase kRowCases[] = {
    {13, "destination", "hand-over 1"},
    {13, "destination 1", "delivery 2"},
    {14, "destination", "hand-over 1"},
    {14, "destination 1", "delivery 2"},
    {17, "destination", "hand-over 1"},
    {17, "destination 1", "delivery 2"},
    {6, "destination", "hand-over 1"},
    {7, "destination 1", "delivery 2"},
    {16, "destination 1", "hand-over 2"},
    {16, "destination", "truck 1"},
    {3, "destination", "hand-over 1"},
    {10, "destination 1", "truck 2"},
    {4, "destination 1", "hand-over 2"},
    {9, "destination", "delivery 1"},
    {11, "destination", "delivery 1"},
    {15, "destination", "nothing"},
    {15, "destination 1", "nothing"}, // the flight: no walking row
    {5, "destination", "nothing"},
    {12, "destination 1", "nothing"},
    {13, "Fence", "nothing"},
    {16, "Destination", "nothing"}, // names compare exactly
};

TEST_F(HorseLevelTest, EachSceneRowDecidesByTheTouchedName) {
    for (const RowCase& c : kRowCases) {
        SCOPED_TRACE(std::to_string(c.scene) + " " + c.goal);
        // Each row starts from the state of a fresh app, so a control mode left by the row before
        // cannot carry over.
        w.registry.resetToAppStart();
        const std::string goal = c.goal;
        w.load(
            [&](engine::Scene& s) {
                buildHorseLevel(s, HorseLevelOptions::goalsBothShown());
                // Names other than the two goals, such as "Fence" or "Destination", are not part
                // of the level and need a box of their own to walk into.
                if (goal != names::goal1 && goal != names::goal2) box(s, goal, {0, 0, 40});
            },
            c.scene);
        walkInto(names::horse1, c.goal);
        EXPECT_EQ(outcome(), c.outcome);
    }
}

// Between showing "destination 1" and "Joystick 2" the count goes from 0 to 2, and the clip
// players swap before the last step. Horse 1, which carries the HorseWorking at work, is hidden
// last.
TEST_F(HorseLevelTest, HandOverFromHorseOneRunsItsStepsInOrder) {
    open(13);
    walkInto(names::horse1, names::goal1);
    const std::vector<std::string> expected{
        "hide destination count=0 clips=JE",   "hide Arrow 1 count=0 clips=JE",
        "show Horse Dummy 1 count=0 clips=JE", "hide Joystick 1 count=0 clips=JE",
        "show Arrow 2 count=0 clips=JE",       "show destination 1 count=0 clips=JE",
        "show Joystick 2 count=2 clips=JE",    "hide Horse 1 count=2 clips=JE1",
    };
    EXPECT_EQ(shownAndHidden, expected);
}

TEST_F(HorseLevelTest, HandOverFromHorseTwoIsTheMirrorImage) {
    // Loading keeps this value, so the first six lines show 2 and the two after the mode change
    // show 1.
    LevelStart::count = 2;
    open(16, HorseLevelOptions::horseTwoFirst());
    walkInto(names::horse2, names::goal2);
    const std::vector<std::string> expected{
        "hide destination 1 count=2 clips=JE1", "hide Arrow 2 count=2 clips=JE1",
        "show Horse Dummy 2 count=2 clips=JE1", "hide Joystick 2 count=2 clips=JE1",
        "show Arrow 1 count=2 clips=JE1",       "show destination count=2 clips=JE1",
        "show Joystick 1 count=1 clips=JE1",    "hide Horse 2 count=1 clips=JE",
    };
    EXPECT_EQ(shownAndHidden, expected);
}

// The first contact brings horse 2 aboard and leaves count at 1; only the second is recorded. Here
// the goal is hidden after the dummy is shown, unlike in a hand-over, and count turns 3 between
// the truck's camera and its controls.
TEST_F(HorseLevelTest, TruckTakesOverWhenTheLastHorseIsAboard) {
    open(16, HorseLevelOptions::horseTwoFirst());
    walkInto(names::horse2, names::goal2);
    shownAndHidden.clear();
    walkInto(names::horse1, names::goal1);
    const std::vector<std::string> expected{
        "hide Joystick 1 count=1 clips=JE",    "hide Arrow 1 count=1 clips=JE",
        "show Horse Dummy 1 count=1 clips=JE", "hide destination count=1 clips=JE",
        "show Truck Camera count=1 clips=JE",  "show Truck Controls count=3 clips=JE",
        "hide Truck Dummy count=3 clips=JE",   "show Truck count=3 clips=JE",
        "show Arrow 3 count=3 clips=JE",       "hide Horse 1 count=3 clips=JE",
    };
    EXPECT_EQ(shownAndHidden, expected);
    // Three seconds is well past the one-second delay of a delivery, so a dialog started by
    // mistake would have been logged.
    w.seconds(3);
    EXPECT_EQ(w.endDialogs(), 0) << "the truck drive, not a dialog, follows";
}

TEST_F(HorseLevelTest, DeliveryOfTheLastHorseEndsTheLevelOneSecondLater) {
    open(13);
    // The hand-over is needed first, as it shows "destination 1" and gives control to horse 2.
    walkInto(names::horse1, names::goal1);
    shownAndHidden.clear();
    walkInto(names::horse2, names::goal2);
    const std::vector<std::string> expected{
        "hide Joystick 2 count=2 clips=JE1",
        "hide Arrow 2 count=2 clips=JE1",
        "hide destination 1 count=2 clips=JE1",
    };
    EXPECT_EQ(shownAndHidden, expected);
    EXPECT_TRUE(shown(names::horse2)) << "the arrived horse stays where it is";
    EXPECT_FALSE(shown(names::dummy2));
    // 0.95 s falls just short of the delay and the next 0.1 s passes it, at 1.05 s. The last three
    // seconds would reveal a second dialog.
    w.seconds(0.95);
    EXPECT_FALSE(shown("Main Camera/success"));
    w.seconds(0.1);
    EXPECT_TRUE(shown("Main Camera/success"));
    w.seconds(3);
    EXPECT_EQ(w.endDialogs(), 1);
    EXPECT_EQ(w.prefs.getInt("LevelOpen"), 12);
}

// The count shows where the mode changes: without arrow2 four steps run and it is still 0, while
// without joystick2 six steps run and it is already 2.
struct MissingCase {
    const char* field;
    std::size_t stepsDone; // of the eight recorded steps of the hand-over from horse 1
    int count;             // the control mode left behind
};

// A missing reference ends the hand-over at the step that needs it.
const MissingCase kMissingCases[] = {
    {"destination1", 0, 0}, // the goal is still told by its name; hiding it is the first step
    {"arrow2", 4, 0},
    {"joystick2", 6, 2},
    {"horseplayer1", 7, 2},
};

TEST_F(HorseLevelTest, AMissingReferenceEndsTheHandOverAtItsStep) {
    const std::vector<std::string> full{"hide destination", "hide Arrow 1", "show Horse Dummy 1",
                                        "hide Joystick 1",  "show Arrow 2", "show destination 1",
                                        "show Joystick 2",  "hide Horse 1"};
    for (const MissingCase& c : kMissingCases) {
        SCOPED_TRACE(c.field);
        // The joystick2 case leaves count at 2, which is also what the horseplayer1 case expects,
        // so without a reset that check could pass on a stale value.
        w.registry.resetToAppStart();
        open(13, HorseLevelOptions::without(c.field));
        walkInto(names::horse1, names::goal1);
        std::vector<std::string> steps;
        // Only the step is compared here: "hide Arrow 1 count=0 clips=JE" is cut to "hide Arrow
        // 1".
        for (const std::string& line : shownAndHidden)
            steps.push_back(line.substr(0, line.find(" count=")));
        std::vector<std::string> expected;
        for (std::size_t i = 0; i < c.stepsDone; ++i)
            expected.push_back(full[i]);
        EXPECT_EQ(steps, expected);
        EXPECT_EQ(LevelStart::count, c.count);
    }
}

// The first player is already off when the missing second one is needed, so the hand-over ends
// with joystick 2 shown and horse 1 still visible.
TEST_F(HorseLevelTest, WithoutTheSecondClipPlayerTheHandOverStopsAfterSwitchingTheFirstOff) {
    open(13, HorseLevelOptions::withoutJoystickEvent1());
    walkInto(names::horse1, names::goal1);
    EXPECT_TRUE(shown(names::joystick2));
    EXPECT_FALSE(clipPlayerOn(1));
    EXPECT_TRUE(shown(names::horse1)) << "the last step is not reached";
}

} // namespace
} // namespace game::horsetest
