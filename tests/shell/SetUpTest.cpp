/*
 * Loads scenes holding a TimeController or a LevelSelection and checks what they do when the scene
 * starts. The first test reads the calls recorded by the desktop Java bridge for each platform;
 * the second reads the timer's enabled state and the last log line.
 */
#include "../engine/core/TestEngine.hpp"

#include "engine/platform/DesktopJavaBridge.hpp"
#include "shell/LevelSelection.hpp"
#include "shell/TimeController.hpp"

#include <gtest/gtest.h>

#include <functional>

namespace game {
namespace {

using Call = engine::DesktopJavaBridge::Call;

struct ExitDialogCase {
    const char* what;
    engine::Platform platform;
    std::function<void(engine::Scene&)> place;
    bool expectCalls;
};

void placeTimer(engine::Scene& s) { s.createObject("Main Camera").addComponent<TimeController>(); }
void placeSelection(engine::Scene& s) { s.createObject("LevelSelection").addComponent<LevelSelection>(); }

const ExitDialogCase kCases[] = {
    {"level timer on Android", engine::Platform::Android, placeTimer, true},
    {"level selection on Android", engine::Platform::Android, placeSelection, true},
    {"level timer on the desktop", engine::Platform::Linux, placeTimer, false},
    {"level selection on iPhone", engine::Platform::IPhone, placeSelection, false},
};

TEST(SetUpTest, TheExitDialogPluginIsCalledOnAndroidOnly) {
    for (const ExitDialogCase& c : kCases) {
        engine::testing::TestEngine t;
        // The platform is set before the load, so the component already sees it when its scene
        // starts.
        t.engine.setPlatform(c.platform);
        t.load(c.place, 3);
        t.frames(2);
        // The cast to a reference throws std::bad_cast if the services hold another kind of
        // bridge, so a wrong setup cannot pass as an empty call list.
        const auto& calls = dynamic_cast<engine::DesktopJavaBridge&>(t.services.javaBridge()).calls();
        if (!c.expectCalls) {
            EXPECT_TRUE(calls.empty()) << c.what;
            continue;
        }
        // ASSERT leaves the test on a wrong count, which keeps the indexing below within the list;
        // the remaining cases are then not run.
        ASSERT_EQ(calls.size(), 3u) << c.what;
        EXPECT_EQ(calls[0].className, "com.vantor.exitdialog.MainActivity") << c.what;
        EXPECT_EQ(calls[0].method, "") << c.what;
        EXPECT_EQ(calls[1].method, "instance") << c.what;
        EXPECT_TRUE(calls[1].isStatic) << c.what;
        EXPECT_EQ(calls[2].method, "CreateExitDialog") << c.what;
        EXPECT_FALSE(calls[2].isStatic) << c.what;
        EXPECT_TRUE(calls[2].args.empty()) << c.what;
    }
}

TEST(SetUpTest, ASceneWithoutATimeLimitRunsNoCountdown) {
    engine::testing::TestEngine t;
    TimeController* timer = nullptr;
    t.load([&](engine::Scene& s) { timer = &s.createObject("Main Camera").addComponent<TimeController>(); }, 23);
    t.frames(1);
    EXPECT_FALSE(timer->enabled());
    // back() on an empty list is undefined, so this has to stop the test first.
    ASSERT_FALSE(t.log.lines().empty());
    EXPECT_EQ(t.log.lines().back(), "TimeController: no time limit for scene 23; the level has no countdown");
}

} // namespace
} // namespace game
