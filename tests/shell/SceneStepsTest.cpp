/*
 * Runs short chains of scene steps on a camera and checks what happens when a step finds nothing
 * to act on: under one policy the chain goes on, under the other it stops there. Each test builds
 * its scene through Flags, runs the chain, then reads three results: completed(), which objects
 * are still active, and how often the expected line was logged.
 */
#include "shell/SceneSteps.hpp"

#include "../engine/core/TestEngine.hpp"
#include "engine/components/Camera.hpp"

#include <algorithm>
#include <gtest/gtest.h>

namespace game {
namespace {

// Two flags and the camera whose handler runs the steps.
struct Flags {
    engine::testing::TestEngine t;
    engine::GameObject* first = nullptr;
    engine::GameObject* last = nullptr;
    engine::Camera* owner = nullptr;

    Flags() {
        // The pointers are filled while load() builds the scene, and they point at objects of that
        // scene, so they serve only as long as it stays loaded.
        t.load([this](engine::Scene& s) {
            first = &s.createObject("first");
            last = &s.createObject("last");
            owner = &s.createObject("holder").addComponent<engine::Camera>();
        });
    }
    long logged(const std::string& line) const {
        return std::count(t.log.lines().begin(), t.log.lines().end(), line);
    }
};

TEST(SceneSteps, AMissingReferenceSkipsItsStepOrEndsTheRunAndIsLoggedOncePerScene) {
    struct Case {
        OnMissing policy;
        bool lastHidden; // whether the step after the missing one ran
        const char* line;
    };
    const Case cases[] = {
        {OnMissing::SkipStep, true,
         "Step 2 (hide) of Camera on \"holder\" found nothing to act on: it is skipped"},
        {OnMissing::EndRun, false,
         "Step 2 (hide) of Camera on \"holder\" found nothing to act on: the steps after it are not taken"},
    };
    for (const Case& c : cases) {
        // A new engine for each policy starts with its own log, while both runs below share it.
        // That is what lets the count of 1 show that the second run logged nothing more.
        Flags f;
        for (int run = 0; run < 2; ++run) {
            // The first run hides these objects. Without the reset the second run would find them
            // hidden already and prove nothing.
            f.first->setActive(true);
            f.last->setActive(true);
            const bool completed =
                SceneSteps(*f.owner, c.policy).hide(f.first).hide(nullptr).hide(f.last).completed();
            EXPECT_FALSE(completed);
            EXPECT_FALSE(f.first->activeSelf()) << "the step before the missing one ran";
            EXPECT_EQ(f.last->activeSelf(), !c.lastHidden);
        }
        EXPECT_EQ(f.logged(c.line), 1) << c.line;
    }
}

TEST(SceneSteps, AnObjectWithoutTheComponentOrAFailedStepOfItsOwnIsMissingToo) {
    Flags f;
    // The flag has no rigid body to make kinematic.
    EXPECT_FALSE(
        SceneSteps(*f.owner, OnMissing::EndRun).setKinematic(f.first, true).hide(f.last).completed());
    EXPECT_TRUE(f.last->activeSelf());
    EXPECT_EQ(
        f.logged("Step 1 (setKinematic) of Camera on \"holder\" found nothing to act on: the steps after it "
                 "are not taken"),
        1);
    // Counts the calls of the step that follows. That step returns ++ran > 0, which is true, so it
    // never counts as failed itself.
    int ran = 0;
    EXPECT_FALSE(SceneSteps(*f.owner, OnMissing::EndRun)
                     .then([] { return false; })
                     .then([&] { return ++ran > 0; })
                     .completed());
    EXPECT_EQ(ran, 0);
    EXPECT_TRUE(
        SceneSteps(*f.owner, OnMissing::EndRun).hide(f.first).then([&] { return ++ran > 0; }).completed());
    EXPECT_EQ(ran, 1);
    EXPECT_FALSE(f.first->activeSelf());
}

} // namespace
} // namespace game
