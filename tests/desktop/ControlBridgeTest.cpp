// The gamepad and the shortcut keys work the game's own on-screen controls: the same
// play through the keyboard and through a gamepad ends in the same state.

#include "DeskPlay.hpp"
#include "engine/components/ImageWidget.hpp"
#include "engine/components/TextLabel.hpp"
#include "engine/gui/ImmediateGui.hpp"
#include "engine/physics/RigidBody.hpp"
#include "engine/toolkits/PadVehicle.hpp"
#include "engine/toolkits/VehiclePad.hpp"
#include "engine/toolkits/VirtualJoystick.hpp"
#include "shell/TimeController.hpp"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>

namespace desktop::test {
namespace {

constexpr int kLevel1 = 3; // on foot first
constexpr int kLevel2 = 4; // at the wheel of the pad-driven car first

struct Pose {
    engine::Vec3 position;
    engine::Quat rotation;
    float steer = 0.0f;
};

Pose carPose(DeskPlay& play) {
    engine::GameObject* car = play.find("Car");
    auto* vehicle = car->getComponent<engine::PadVehicle>();
    return {car->transform().position(), car->transform().rotation(), vehicle->steerAngle};
}

struct DriveRow {
    const char* name;
    std::vector<std::string> keys;  // the keyboard's way
    std::vector<SDL_Event> gamepad; // the gamepad's way
    std::vector<std::string> other; // keys of a drive that must end elsewhere (none: standing still)
    friend std::ostream& operator<<(std::ostream& out, const DriveRow& r) { return out << r.name; }
};

const DriveRow kDriveRows[] = {
    {"gas", {"w"}, {padAxis(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 32767)}, {}},
    {"reverse", {"s"}, {padAxis(SDL_CONTROLLER_AXIS_TRIGGERLEFT, 32767)}, {}},
    {"steer_left", {"a"}, {padAxis(SDL_CONTROLLER_AXIS_LEFTX, -32768)}, {}},
    {"gas_and_right",
     {"w", "d"},
     {padAxis(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 32767), padAxis(SDL_CONTROLLER_AXIS_LEFTX, 30000)},
     {"w"}},
    // The handbrake locks the driven wheels: the car must not get as far as on the gas alone.
    {"gas_and_handbrake",
     {"w", "space"},
     {padAxis(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 32767), padButton(SDL_CONTROLLER_BUTTON_A, true)},
     {"w"}},
};

class GamepadDriving : public testing::TestWithParam<DriveRow> {};

// Each pad is held by the gamepad as by its keys, so the car ends where the keyboard drove it.
TEST_P(GamepadDriving, DrivesThePadVehicleAsTheKeysDo) {
    const DriveRow& row = GetParam();
    const auto drive = [](auto holdControls) {
        DeskPlay play;
        play.startLevel(kLevel2);
        holdControls(play);
        play.seconds(1.5f);
        return carPose(play);
    };
    const Pose other = drive([&](DeskPlay& play) {
        for (const std::string& key : row.other)
            play.keyDown(key);
    });
    const Pose byKeys = drive([&](DeskPlay& play) {
        for (const std::string& key : row.keys)
            play.keyDown(key);
    });
    const Pose byGamepad = drive([&](DeskPlay& play) {
        for (const SDL_Event& e : row.gamepad)
            play.pad(e);
    });
    EXPECT_NEAR(glm::distance(byGamepad.position, byKeys.position), 0.0f, 1e-4f);
    EXPECT_NEAR(glm::dot(byGamepad.rotation, byKeys.rotation), 1.0f, 1e-6f);
    EXPECT_FLOAT_EQ(byGamepad.steer, byKeys.steer);
    // The control did something, so the equality above means something.
    EXPECT_TRUE(glm::distance(byKeys.position, other.position) > 0.05f || byKeys.steer != other.steer);
}

INSTANTIATE_TEST_SUITE_P(Rows, GamepadDriving, testing::ValuesIn(kDriveRows),
                         [](const auto& row) { return std::string(row.param.name); });

// The keys ease the stick in over a third of a second; the gamepad's stick is where it is pushed.
TEST(GamepadWalking, TheStickWalksTheJoystickAsTheKeysDoWithoutTheirEasingIn) {
    const auto walk = [](auto holdControls) {
        DeskPlay play;
        play.startLevel(kLevel1);
        holdControls(play);
        play.seconds(1.0f);
        return play.find("Boy")->transform().position();
    };
    const engine::Vec3 start = walk([](DeskPlay&) {});
    const engine::Vec3 byKeys = walk([](DeskPlay& play) {
        play.keyDown("w");
        play.keyDown("d");
    });
    const engine::Vec3 byGamepad = walk([](DeskPlay& play) {
        play.pad(padAxis(SDL_CONTROLLER_AXIS_LEFTY, -32768));
        play.pad(padAxis(SDL_CONTROLLER_AXIS_LEFTX, 32767));
    });
    EXPECT_GT(glm::distance(byKeys, start), 1.0f);
    EXPECT_GT(glm::distance(byGamepad, start), glm::distance(byKeys, start));
    EXPECT_LT(glm::distance(byGamepad, byKeys), 1.0f);
}

struct PauseRow {
    const char* name;
    engine::Platform platform;
    const char* key; // a keyboard key, or nothing for the gamepad button
    SDL_GameControllerButton button;
    bool paused; // the pause dialog opens
    int scene;   // the scene after it
};

const PauseRow kPauseRows[] = {
    {"p_on_the_desktop", engine::Platform::Linux, "p", SDL_CONTROLLER_BUTTON_INVALID, true, kLevel1},
    {"escape_on_the_desktop", engine::Platform::Linux, "escape", SDL_CONTROLLER_BUTTON_INVALID, true,
     kLevel1},
    {"start_on_the_desktop", engine::Platform::Linux, nullptr, SDL_CONTROLLER_BUTTON_START, true, kLevel1},
    {"p_on_a_phone", engine::Platform::Android, "p", SDL_CONTROLLER_BUTTON_INVALID, true, kLevel1},
    {"start_on_a_phone", engine::Platform::Android, nullptr, SDL_CONTROLLER_BUTTON_START, true, kLevel1},
    // On a phone Escape is the back key: the level timer leaves for the level selection.
    {"escape_on_a_phone", engine::Platform::Android, "escape", SDL_CONTROLLER_BUTTON_INVALID, false, 2},
    {"b_on_a_phone", engine::Platform::Android, nullptr, SDL_CONTROLLER_BUTTON_B, false, 2},
    // The desktop has no back key in a level, whatever sends it.
    {"b_on_the_desktop", engine::Platform::Linux, nullptr, SDL_CONTROLLER_BUTTON_B, false, kLevel1},
};

class PauseShortcut : public testing::TestWithParam<PauseRow> {};

TEST_P(PauseShortcut, PressesThePauseButtonOrIsTheBackKey) {
    const PauseRow& row = GetParam();
    DeskPlay play(row.platform);
    play.startLevel(kLevel1);
    if (row.key)
        play.tapKey(row.key);
    else
        play.tapPad(row.button);
    play.frames(1);
    EXPECT_EQ(play.engine().sceneIndex(), row.scene);
    if (row.scene != kLevel1) return;
    EXPECT_EQ(play.find("controllers/Dialogs/paused")->activeSelf(), row.paused);
    EXPECT_EQ(game::TimeController::isGamePaused, row.paused);
}

INSTANTIATE_TEST_SUITE_P(Rows, PauseShortcut, testing::ValuesIn(kPauseRows),
                         [](const auto& row) { return std::string(row.param.name); });

TEST(MainButtonShortcut, EnterAndAPressTheOpenDialogsMainButton) {
    for (const bool byGamepad : {false, true}) {
        DeskPlay play;
        play.startLevel(kLevel1); // Enter pressed the mission's start button
        EXPECT_TRUE(play.find("controllers/Main Camera")->getComponent<game::TimeController>()->enabled());
        play.tapKey("p");
        ASSERT_TRUE(play.find("controllers/Dialogs/paused")->activeSelf());
        if (byGamepad)
            play.tapPad(SDL_CONTROLLER_BUTTON_A);
        else
            play.tapKey("return");
        EXPECT_FALSE(play.find("controllers/Dialogs/paused")->activeSelf()) << "gamepad: " << byGamepad;
        EXPECT_FALSE(game::TimeController::isGamePaused);
        EXPECT_EQ(play.engine().clock().timeScale(), 1.0f);
    }
}

TEST(ControlSource, AFingerOrTheMouseTakesOverFromTheGamepadAndSaysSo) {
    DeskPlay play;
    play.startLevel(kLevel2);
    engine::GameObject* gas = play.find("controllers/CarControls/Pads/race");
    play.pad(padAxis(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 32767));
    play.frames(1);
    EXPECT_TRUE(play.runtime.controls().gamepadInUse());
    EXPECT_TRUE(play.logged("Controls: gamepad"));
    EXPECT_TRUE(engine::padHeld(gas, play.engine().input()));

    // The mouse goes down away from the pads: the gamepad's gas lets go while it is down.
    play.mouse({400.0f, 300.0f}, true);
    play.frames(1);
    EXPECT_FALSE(play.runtime.controls().gamepadInUse());
    EXPECT_TRUE(play.logged("Controls: touch and mouse"));
    play.frames(1);
    EXPECT_FALSE(engine::padHeld(gas, play.engine().input()));

    // A shortcut would move the game's one pointer away from the mouse: it is refused, aloud.
    play.tapPad(SDL_CONTROLLER_BUTTON_START);
    EXPECT_TRUE(play.logged("Shortcut Pause not pressed: a finger or the mouse button is down"));
    EXPECT_FALSE(game::TimeController::isGamePaused);

    // With the mouse up, the trigger still held gives the gamepad the controls again.
    play.mouse({400.0f, 300.0f}, false);
    play.frames(2);
    EXPECT_TRUE(play.runtime.controls().gamepadInUse());
    EXPECT_TRUE(engine::padHeld(gas, play.engine().input()));
}

TEST(ControlSource, TheStickTurnsTheHorizontalAxisBesideTheKeys) {
    DeskPlay play;
    play.load(0);
    play.pad(padAxis(SDL_CONTROLLER_AXIS_LEFTX, 32767));
    play.frames(1);
    EXPECT_FLOAT_EQ(play.engine().input().axis("Horizontal"), 1.0f);
    play.pad(padAxis(SDL_CONTROLLER_AXIS_LEFTX, 0));
    play.frames(1);
    EXPECT_FLOAT_EQ(play.engine().input().axis("Horizontal"), 0.0f);
}

// A held turn key turns the courier at most about 90 degrees a second, easing in.
TEST(KeyWalking, AHeldTurnKeyTurnsTheCourierAtMostAQuarterTurnASecond) {
    DeskPlay play;
    play.startLevel(kLevel1);
    play.frames(10);
    const engine::Vec3 before = play.find("Boy")->transform().forward();
    play.keyDown("d");
    play.seconds(1.0f);
    const engine::Vec3 after = play.find("Boy")->transform().forward();
    const float turned = glm::degrees(std::acos(std::clamp(glm::dot(before, after), -1.0f, 1.0f)));
    EXPECT_GT(turned, 60.0f);
    EXPECT_LT(turned, 95.0f);
}

constexpr int kLevelSelection = 2;

// The menus without a mouse: the focus starts on the highest open pizza level, Tab passes
// the locked ones by to the horse levels (open from the start), the arrows move to the next button that way,
// Enter presses the focused button, Escape goes back.
TEST(MenuFocus, TheKeysChooseALevelAndGoBack) {
    struct Row {
        const char* name;
        std::vector<std::string> taps; // keys tapped in the level selection, in order
        int scene;                     // where they lead
    };
    const Row rows[] = {
        {"enter plays the highest open level", {"return"}, 5},
        {"the arrow to the left, then enter", {"left", "return"}, 4},
        {"tab passes the locked levels by", {"tab", "return"}, 13},
        {"two to the left is level 1", {"left", "left", "return"}, 3},
        {"down passes the locked row by", {"down", "return"}, 15},
        {"escape is BACK", {"escape"}, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        DeskPlay play;
        play.engine().prefs().setInt("LevelOpen", 3);
        play.load(kLevelSelection);
        play.frames(2);
        for (const std::string& key : row.taps)
            play.tapKey(key);
        play.frames(2);
        EXPECT_EQ(play.engine().sceneIndex(), row.scene);
    }
}

std::vector<engine::gui::Rect> focusRings(DeskPlay& play) {
    std::vector<engine::gui::Rect> rings;
    for (const engine::gui::GuiCommand& c : play.engine().gui().commands())
        if (c.kind == engine::gui::CommandKind::Frame) rings.push_back(c.rect);
    return rings;
}

// The ring is drawn round the focused button (GUI pixels, y down) while the keys are in use.
TEST(MenuFocus, ARingMarksTheFocusedButtonWhileTheKeysAreInUse) {
    DeskPlay play;
    play.engine().prefs().setInt("LevelOpen", 3);
    play.load(kLevelSelection);
    play.frames(2);
    EXPECT_TRUE(focusRings(play).empty()) << "no key pressed yet";

    play.tapKey("left");
    const std::vector<engine::gui::Rect> rings = focusRings(play);
    ASSERT_FALSE(rings.empty());
    const engine::Rect button =
        play.find("Levels/Pizza/Level 2")->getComponent<engine::ImageWidget>()->screenRect();
    const float top = static_cast<float>(play.engine().screenHeight()) - button.y - button.height;
    for (const engine::gui::Rect& ring : rings) {
        EXPECT_LT(ring.x, button.x);
        EXPECT_GT(ring.x + ring.width, button.x + button.width);
        EXPECT_LT(ring.y, top);
        EXPECT_GT(ring.y + ring.height, top + button.height);
        EXPECT_LT(ring.width, button.width * 1.5f) << "the ring frames one button";
    }

    play.mouse({10.0f, 10.0f}, true);
    play.frames(1);
    play.mouse({10.0f, 10.0f}, false);
    play.frames(1);
    EXPECT_TRUE(focusRings(play).empty()) << "the mouse has the controls";
}

std::string labelText(DeskPlay& play, const std::string& path) {
    return play.find(path)->getComponent<engine::TextLabel>()->text;
}

// On the desktop the excavator's briefing names the DIG lever's key from the key table, and
// follows it when it is bound anew; on a phone it says "tap", as the scene has it.
TEST(DesktopText, TheBriefingNamesTheKeyOnTheDesktopAndTapsOnAPhone) {
    constexpr int kExcavator = 18;
    const std::string briefing = "controllers/MD/briefing";
    DeskPlay desk;
    desk.load(kExcavator);
    desk.frames(1);
    EXPECT_NE(labelText(desk, briefing).find("press Space for each load"), std::string::npos)
        << labelText(desk, briefing);
    desk.runtime.controls().bindings().rebind(Action::Dig, "F");
    desk.frames(1);
    EXPECT_NE(labelText(desk, briefing).find("press F for each load"), std::string::npos);
    EXPECT_EQ(labelText(desk, "Dig Again"), "Load dumped! Press F for the next load.");

    DeskPlay phone(engine::Platform::Android);
    phone.load(kExcavator);
    phone.frames(1);
    EXPECT_NE(labelText(phone, briefing).find("tap the DIG lever"), std::string::npos);
    EXPECT_EQ(labelText(phone, "Dig Again"), "Load dumped! Tap DIG for the next load.");
}

} // namespace
} // namespace desktop::test
