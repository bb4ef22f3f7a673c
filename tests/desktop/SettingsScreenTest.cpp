// The settings screen through its buttons, on the real menu and pause dialog: what it
// changes lasts into the next run, and nothing it does reaches the progress or the cash.

#include "HeadlessPlay.hpp"
#include "driving/CarController.hpp"
#include "engine/components/Camera.hpp"
#include "engine/components/UiText.hpp"
#include "engine/physics/Colliders.hpp"
#include "shell/TimeController.hpp"
#include "support/TempDir.hpp"

#include <gtest/gtest.h>

namespace desktop {
namespace {

using support::readText;
using support::TempDir;
using support::writeText;

constexpr int kMenu = 0;
constexpr int kLevel1 = 3;
constexpr int kTruckLevel = 16; // its truck's car controller reads "steer" when the drive begins

// A run of the game on the settings and progress files in `dir`.
class SettingsRun : public test::HeadlessPlay {
  public:
    // Progress and settings go to separate files, so a test can damage one and compare the other.
    // Runs built on the same `dir` share both.
    explicit SettingsRun(const TempDir& dir)
        : HeadlessPlay(dir / "prefs.json", dir.path() / "config" / "settings.json") {}
    // Neither lookup is checked for null: the path must name an existing object that carries a
    // UiText.
    std::string text(const std::string& path) { return find(path)->getComponent<engine::UiText>()->text; }
};

// The path holds for the menu scene; in a level the same screen hangs under "controllers/".
const std::string kRows = "Settings/screen/panel/";

TEST(SettingsScreen, ChangesLastIntoTheNextRunAndTheProgressStaysAsItWas) {
    TempDir dir;
    SettingsRun run(dir);
    // These two values are witnesses: no click below may alter them, and they are read again after
    // the restart.
    run.runtime().prefs().setInt("LevelOpen", 7);
    run.runtime().prefs().setInt("myCash", 900);
    run.load(kMenu);
    run.click("settings");
    ASSERT_TRUE(run.find("Settings/screen")->activeSelf());
    EXPECT_EQ(run.text(kRows + "music/value"), "80 %");
    EXPECT_EQ(run.text(kRows + "steer/value"), "15");
    EXPECT_EQ(run.text(kRows + "tilt/value/caption"), "OFF");

    // Two clicks take the music from 80 to 60, so one click is worth 10 points.
    run.clickTimes(kRows + "music/less", 2);
    run.clickTimes(kRows + "effects/less", 11); // stops at silence
    run.clickTimes(kRows + "scale/more", 5);
    run.click(kRows + "window/more");
    // A switch row is toggled by a click on its value, which is a button with a caption child.
    // Stepped rows have "less" and "more" buttons and carry the text on the value itself.
    run.click(kRows + "fullscreen/value");
    run.click(kRows + "steer/more");
    run.click(kRows + "tilt/value");
    run.click(kRows + "fourwheel/value");
    run.clickTimes(kRows + "render/less", 6); // stops at half size
    run.click(kRows + "shadows/value");
    run.click(kRows + "particles/value");
    EXPECT_EQ(run.text(kRows + "render/value"), "50 %");
    EXPECT_EQ(run.text(kRows + "shadows/value/caption"), "OFF");
    EXPECT_EQ(run.text(kRows + "music/value"), "60 %");
    EXPECT_EQ(run.text(kRows + "effects/value"), "0 %");
    EXPECT_EQ(run.text(kRows + "scale/value"), "150 %");
    EXPECT_EQ(run.text(kRows + "window/value"), "1600x900");
    EXPECT_FLOAT_EQ(run.engine().uiScale(), 1.5f); // the widgets grow at once
    run.click(kRows + "back");
    EXPECT_FALSE(run.find("Settings/screen")->activeSelf());

    // The new run knows only what reached the files, so everything checked from here on was really
    // saved.
    run.restart();
    EXPECT_FLOAT_EQ(run.engine().uiScale(), 1.5f);
    const engine::PlayerSettings& s = run.runtime().settings().settings();
    EXPECT_EQ(s.musicVolume, 60);
    EXPECT_EQ(s.effectsVolume, 0);
    EXPECT_TRUE(s.fullscreen);
    EXPECT_EQ(s.windowWidth, 1600);
    EXPECT_EQ(s.windowHeight, 900);
    EXPECT_EQ(s.renderScale, 50);
    EXPECT_FALSE(s.shadows);
    EXPECT_FALSE(s.effects);
    // Steering sensitivity, tilt and four-wheel drive are kept in the preference store beside the
    // progress, not in PlayerSettings. One click took "steer" from 15 to 20, and switches are
    // stored as 0 or 1.
    engine::PreferenceStore& prefs = run.runtime().prefs();
    EXPECT_EQ(prefs.getInt("steer"), 20);
    EXPECT_EQ(prefs.getInt("steering"), 1);
    EXPECT_EQ(prefs.getInt("fourwheeldrive"), 1);
    EXPECT_EQ(prefs.getInt("LevelOpen"), 7);
    EXPECT_EQ(prefs.getInt("myCash"), 900);
    // Opening the screen again shows that its rows start from the stored values and not from the
    // defaults.
    run.load(kMenu);
    run.click("settings");
    EXPECT_EQ(run.text(kRows + "fourwheel/value/caption"), "ON");
    EXPECT_EQ(run.text(kRows + "fullscreen/value/caption"), "ON");
    EXPECT_EQ(run.text(kRows + "particles/value/caption"), "OFF");
}

TEST(SettingsScreen, ResetBringsBackTheDefaultsAndNeverTouchesProgressOrCash) {
    TempDir dir;
    SettingsRun run(dir);
    engine::PreferenceStore& prefs = run.runtime().prefs();
    prefs.setInt("LevelOpen", 7);
    prefs.setInt("myCash", 900);
    // Both values differ from the defaults, 15 and 0, so the reset has something to undo in the
    // same store that holds the progress.
    prefs.setInt("steer", 25);
    prefs.setInt("steering", 1);
    run.load(kMenu);
    run.click("settings");
    run.clickTimes(kRows + "scale/more", 3);
    run.click(kRows + "reset");
    EXPECT_EQ(prefs.getInt("steer"), 15);
    EXPECT_EQ(prefs.getInt("steering"), 0);
    EXPECT_FALSE(prefs.hasKey("fourwheeldrive")); // never set, so not written
    EXPECT_EQ(prefs.getInt("LevelOpen"), 7);
    EXPECT_EQ(prefs.getInt("myCash"), 900);
    // Comparing with a default-constructed PlayerSettings saves the test from repeating the
    // default values.
    EXPECT_EQ(run.runtime().settings().settings(), engine::PlayerSettings{});
    EXPECT_FLOAT_EQ(run.engine().uiScale(), 1.0f);
    EXPECT_EQ(run.text(kRows + "steer/value"), "15");
}

TEST(SettingsScreen, ADamagedSettingsFileGivesTheDefaultsAndLeavesTheProgressFileAlone) {
    TempDir dir;
    {
        // The block ends this run before its progress file is read and the settings file replaced,
        // so two runs never work on the same files at once.
        SettingsRun first(dir);
        first.runtime().prefs().setInt("LevelOpen", 5);
        first.runtime().prefs().setInt("myCash", 1300);
    }
    const std::string progress = readText(dir / "prefs.json");
    std::filesystem::create_directories(dir.path() / "config");
    // The text breaks off after the second colon. The complete uiScale of 150 before the break
    // must not be taken over either, hence the expected scale of 1.0 below.
    writeText(dir.path() / "config" / "settings.json", "{\"uiScale\": 150, \"musicVolume\": ");

    SettingsRun run(dir);
    EXPECT_EQ(run.runtime().settings().settings(), engine::PlayerSettings{});
    EXPECT_FLOAT_EQ(run.engine().uiScale(), 1.0f);
    int reports = 0;
    // Adds 1 for a line that begins with "Settings file" and also says "is damaged". The total
    // must be exactly 1, so a silent fallback fails as much as a repeated report.
    for (const std::string& line : run.runtime().log().lines())
        reports += line.find("Settings file") == 0 && line.find("is damaged") != std::string::npos;
    EXPECT_EQ(reports, 1);
    EXPECT_EQ(readText(dir / "prefs.json"), progress);
    EXPECT_EQ(run.runtime().prefs().getInt("LevelOpen"), 5);
    EXPECT_EQ(run.runtime().prefs().getInt("myCash"), 1300);
}

TEST(SettingsScreen, MenuItemsUnderTheScreenCannotBeHitUntilItCloses) {
    TempDir dir;
    SettingsRun run(dir);
    run.load(kMenu);
    engine::GameObject* play = run.find("play");
    engine::Camera* camera = engine::Camera::main(*run.engine().scene());
    // "play" is hit through its collider and not as a widget, so its centre is projected to the
    // screen. This is done before the settings hide the item, and the same point serves both
    // clicks.
    const engine::Vec3 onScreen = camera->worldToScreenPoint(*engine::colliderCentre(*play));
    const engine::Vec2 playPoint(onScreen.x, onScreen.y);
    run.click("settings");
    EXPECT_FALSE(play->activeSelf());
    run.clickAt(playPoint);
    EXPECT_EQ(run.engine().sceneIndex(), kMenu);
    run.click(kRows + "back");
    EXPECT_TRUE(play->activeSelf());
    EXPECT_FALSE(run.find("dialogexit")->activeSelf()); // hidden before, hidden after
    // The same point now leads to scene 2, which shows that the first click failed because of the
    // open screen and not because it missed the item.
    run.clickAt(playPoint);
    run.frames(1);
    EXPECT_EQ(run.engine().sceneIndex(), 2);
}

TEST(SettingsScreen, OpensOverThePauseDialogAndAClickBesideItsButtonsDoesNotResume) {
    TempDir dir;
    SettingsRun run(dir);
    run.load(kLevel1);
    run.clickThrough("controllers/MD/LSB", "controllers/UI Camera");
    run.frames(10);
    run.clickThrough("controllers/pause", "controllers/UI Camera");
    ASSERT_TRUE(run.find("controllers/Dialogs/paused")->activeSelf());
    // The flag is static, so it outlives a single run in this process; the test ends with the game
    // resumed.
    ASSERT_TRUE(game::TimeController::isGamePaused);

    run.click("controllers/Dialogs/paused/settings");
    ASSERT_TRUE(run.find("controllers/Settings/screen")->activeSelf());
    // The resume button lies under the screen, beside its rows: the click stays on the screen.
    run.click("controllers/Dialogs/paused/resume");
    EXPECT_TRUE(game::TimeController::isGamePaused);
    // Going back closes only the settings. The pause dialog is still there, and the click on
    // "resume" that had no effect under the screen now works.
    run.click("controllers/Settings/screen/panel/back");
    EXPECT_FALSE(run.find("controllers/Settings/screen")->activeSelf());
    EXPECT_TRUE(run.find("controllers/Dialogs/paused")->activeSelf());
    run.click("controllers/Dialogs/paused/resume");
    EXPECT_FALSE(game::TimeController::isGamePaused);
}

struct SteerRow {
    // Becomes the last part of the test's name, where googletest wants letters, digits and
    // underscores.
    const char* name;
    int clicks; // on "+" when positive, on "-" when negative
    int stored; // "steer" afterwards
};

// A click is worth 5, starting from 15: two down give 5, while five up would give 40 but are held
// at 30.
const SteerRow kSteerRows[] = {
    {"untouched", 0, 15}, // the default the car controller assumes
    {"one_more", 1, 20},
    {"down_to_the_least", -2, 5},
    {"past_the_most", 5, 30}, // stops at the top
};

class SteeringSensitivity : public testing::TestWithParam<SteerRow> {};

TEST_P(SteeringSensitivity, ReachesTheCarControllersDividerWhenTheCarStarts) {
    TempDir dir;
    SettingsRun run(dir);
    run.load(kMenu);
    run.click("settings");
    const SteerRow& row = GetParam();
    // With 0 clicks this picks "less" but presses it zero times, so the untouched row changes
    // nothing.
    run.clickTimes(kRows + (row.clicks > 0 ? "steer/more" : "steer/less"), std::abs(row.clicks));
    // The fallback of 15 lets the untouched row pass even if the key was never written.
    EXPECT_EQ(run.runtime().prefs().getInt("steer", 15), row.stored);

    run.load(kTruckLevel);
    // The car controller reads "steer" when it starts, so the truck is switched on only after the
    // setting is stored, and one frame is run for the start to happen.
    run.find("DrivableTruck")->setActive(true);
    run.frames(1);
    auto* car = run.find("DrivableTruck/Truck")->getComponent<game::CarController>();
    // A higher sensitivity gives a smaller divider: 5 gives 54, 15 gives 18, 20 gives 13.5 and 30
    // gives 9.
    EXPECT_FLOAT_EQ(car->divider, 270.0f / static_cast<float>(row.stored));
}

INSTANTIATE_TEST_SUITE_P(Rows, SteeringSensitivity, testing::ValuesIn(kSteerRows),
                         [](const auto& row) { return std::string(row.param.name); });

} // namespace
} // namespace desktop
