// Gamepad events as the game's input, from synthetic SDL events: no device needed.

#include "engine/input/Gamepad.hpp"

#include "engine/platform/Log.hpp"

#include <algorithm>
#include <gtest/gtest.h>

namespace engine {
namespace {

// pad is SDL's instance id, which tells one pad's events from another's.
SDL_Event button(SDL_JoystickID pad, SDL_GameControllerButton which, bool down) {
    SDL_Event e{};
    e.type = down ? SDL_CONTROLLERBUTTONDOWN : SDL_CONTROLLERBUTTONUP;
    e.cbutton.which = pad;
    e.cbutton.button = static_cast<Uint8>(which);
    return e;
}

SDL_Event axis(SDL_JoystickID pad, SDL_GameControllerAxis which, Sint16 value) {
    SDL_Event e{};
    e.type = SDL_CONTROLLERAXISMOTION;
    e.caxis.which = pad;
    e.caxis.axis = static_cast<Uint8>(which);
    e.caxis.value = value;
    return e;
}

// SDL gives which two meanings: a device index when a pad is added, but the instance id, as in
// button and axis events, when it is removed.
SDL_Event device(Uint32 type, Sint32 which) {
    SDL_Event e{};
    e.type = type;
    e.cdevice.which = which;
    return e;
}

bool has(const std::vector<std::string>& keys, const std::string& key) {
    return std::find(keys.begin(), keys.end(), key) != keys.end();
}

class GamepadTest : public ::testing::Test {
  protected:
    // Stands for one game frame. Presses and releases gathered since the last call are reported
    // once, so a second call shows a button as held but no longer as pressed.
    InputFrame next() {
        InputFrame f;
        pads.addTo(f);
        return f;
    }
    // Declared before pads, which is constructed with it.
    Log log;
    Gamepad pads{log};
};

TEST_F(GamepadTest, ButtonsAreKeysOfTheirOwnThatGoDownAndComeUp) {
    pads.handle(button(1, SDL_CONTROLLER_BUTTON_START, true));
    InputFrame f = next();
    EXPECT_TRUE(has(f.keysPressed, "gamepad-start"));
    EXPECT_TRUE(has(f.keysHeld, "gamepad-start"));
    // No event came in between: the press is over after one frame, while the hold lasts until the
    // button comes up.
    f = next();
    EXPECT_FALSE(has(f.keysPressed, "gamepad-start"));
    EXPECT_TRUE(has(f.keysHeld, "gamepad-start"));
    pads.handle(button(1, SDL_CONTROLLER_BUTTON_START, false));
    f = next();
    EXPECT_TRUE(has(f.keysReleased, "gamepad-start"));
    EXPECT_FALSE(has(f.keysHeld, "gamepad-start"));
}

TEST_F(GamepadTest, APressBetweenTwoFramesIsStillAPress) {
    pads.handle(button(1, SDL_CONTROLLER_BUTTON_B, true));
    pads.handle(button(1, SDL_CONTROLLER_BUTTON_B, false));
    // Pressed and released tell what happened during the frame, held how things stand at its end,
    // so a quick tap sets the first two and not the third.
    const InputFrame f = next();
    EXPECT_TRUE(has(f.keysPressed, "gamepad-b"));
    EXPECT_TRUE(has(f.keysReleased, "gamepad-b"));
    EXPECT_FALSE(has(f.keysHeld, "gamepad-b"));
}

struct AxisCase {
    const char* name;
    SDL_GameControllerAxis axis;
    Sint16 raw;
    const char* axisName;
    float expected; // 0: the axis is absent
};

// Raw values are divided by 32767, then the dead zone is cut off and the rest stretched back to
// the full range: 0.15 for sticks, 0.05 for triggers. The drifting stick reads 3000 / 32767, about
// 0.09, and so falls inside. Stretching lets an axis start from 0 at the edge of its dead zone
// instead of jumping to 0.15.
const AxisCase kAxes[] = {
    {"stick_at_rest_drifts", SDL_CONTROLLER_AXIS_LEFTX, 3000, "gamepad-leftx", 0.0f}, // inside the dead zone
    {"stick_right_home", SDL_CONTROLLER_AXIS_LEFTX, 32767, "gamepad-leftx", 1.0f},
    {"stick_left_home", SDL_CONTROLLER_AXIS_LEFTX, -32768, "gamepad-leftx", -1.0f}, // one step beyond -32767
    {"stick_pushed_up", SDL_CONTROLLER_AXIS_LEFTY, -32768, "gamepad-lefty", 1.0f},  // SDL's up is negative
    {"stick_half_down", SDL_CONTROLLER_AXIS_LEFTY, 16384, "gamepad-lefty", -0.4118f}, // (0.5 - 0.15) / 0.85
    {"trigger_released", SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 0, "gamepad-righttrigger", 0.0f},
    {"trigger_half", SDL_CONTROLLER_AXIS_TRIGGERLEFT, 16384, "gamepad-lefttrigger",
     0.4737f}, // (0.5 - 0.05) / 0.95
};

class GamepadAxis : public GamepadTest, public ::testing::WithParamInterface<AxisCase> {};

TEST_P(GamepadAxis, ReadsUpAndRightPositiveBeyondItsDeadZone) {
    const AxisCase& c = GetParam();
    pads.handle(axis(1, c.axis, c.raw));
    const InputFrame f = next();
    // An exact comparison is right here: 0 is a mark written in the table, not a computed value.
    if (c.expected == 0.0f) {
        EXPECT_FALSE(f.axes.contains(c.axisName));
    } else {
        // ASSERT ends the test before at() looks up a name that is not there.
        ASSERT_TRUE(f.axes.contains(c.axisName));
        EXPECT_NEAR(f.axes.at(c.axisName), c.expected, 1e-3f);
    }
}

// Each row's name becomes part of the test's name, where GoogleTest takes letters, digits and
// underscores, so rows are named without spaces or hyphens.
INSTANTIATE_TEST_SUITE_P(Rows, GamepadAxis, testing::ValuesIn(kAxes),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_F(GamepadTest, TwoPadsPlayAsOne) {
    pads.handle(button(1, SDL_CONTROLLER_BUTTON_A, true));
    pads.handle(button(2, SDL_CONTROLLER_BUTTON_A, true));
    pads.handle(axis(1, SDL_CONTROLLER_AXIS_LEFTX, 20000));
    pads.handle(axis(2, SDL_CONTROLLER_AXIS_LEFTX, -32767));
    InputFrame f = next();
    // Pad 1 reads (0.61 - 0.15) / 0.85, about 0.54, and pad 2 reads -1. The larger size wins
    // whatever its sign; adding the two would give -0.46.
    EXPECT_NEAR(f.axes.at("gamepad-leftx"), -1.0f, 1e-4f); // the pad farthest from rest
    // Both pads pressed A in the same frame, yet the key is listed once.
    EXPECT_EQ(std::count(f.keysPressed.begin(), f.keysPressed.end(), "gamepad-a"), 1);
    pads.handle(button(1, SDL_CONTROLLER_BUTTON_A, false));
    f = next();
    EXPECT_TRUE(has(f.keysHeld, "gamepad-a")); // pad 2 still holds it
    EXPECT_FALSE(has(f.keysReleased, "gamepad-a"));
}

TEST_F(GamepadTest, UnpluggingAPadLetsGoOfWhatItHeld) {
    pads.handle(button(4, SDL_CONTROLLER_BUTTON_A, true));
    pads.handle(axis(4, SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 32767));
    // Uses up the frame with the press, so that the next one shows what unplugging alone does.
    next();
    // No button or axis event follows from pad 4, so the release must come from the removal
    // itself.
    pads.handle(device(SDL_CONTROLLERDEVICEREMOVED, 4));
    const InputFrame f = next();
    EXPECT_TRUE(has(f.keysReleased, "gamepad-a"));
    EXPECT_FALSE(has(f.keysHeld, "gamepad-a"));
    EXPECT_FALSE(f.axes.contains("gamepad-righttrigger"));
}

TEST_F(GamepadTest, LosingFocusLetsGoButKeepsThePads) {
    pads.handle(button(1, SDL_CONTROLLER_BUTTON_X, true));
    pads.handle(axis(1, SDL_CONTROLLER_AXIS_LEFTX, 32767));
    next();
    // Also forgets the stick's last position: the axis is gone from the next frame although no
    // event moved it back to rest.
    pads.releaseAll();
    InputFrame f = next();
    EXPECT_TRUE(has(f.keysReleased, "gamepad-x"));
    EXPECT_TRUE(f.axes.empty());
    // No device event comes first: pad 1 is still known and its button can go down afresh.
    pads.handle(button(1, SDL_CONTROLLER_BUTTON_X, true));
    f = next();
    EXPECT_TRUE(has(f.keysPressed, "gamepad-x"));
}

TEST_F(GamepadTest, APadThatCannotBeOpenedIsReported) {
    // 9999 is a device index that SDL has no pad for, so opening fails.
    pads.handle(device(SDL_CONTROLLERDEVICEADDED, 9999));
    EXPECT_EQ(pads.connectedCount(), 0);
    ASSERT_FALSE(log.lines().empty());
    // rfind with position 0 looks for a match at the very start. SDL's own error text follows the
    // prefix and is left unchecked.
    EXPECT_EQ(log.lines().back().rfind("Gamepad 9999 could not be opened: ", 0), 0u) << log.lines().back();
}

} // namespace
} // namespace engine
