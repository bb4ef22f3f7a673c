/*
 * Checks two probes that look for obstacles from a plane, one ahead of the nose and one above the
 * roof, through their shared base class. The fixture loads a new scene for each case. A test
 * usually shows a box for one frame to start a single win or crash, then lets the clock run and
 * reads the outcome from dialogs, explosion clones, markers, the log and the clock speed. Frame
 * counts matter, because an obstacle left in view starts another crash in every frame.
 */
#include "HorseWorld.hpp"
#include "engine/core/Scene.hpp"
#include "horses/AeroplaneFunctions.hpp"
#include "horses/AeroplaneFunctions1.hpp"

#include <functional>
#include <gtest/gtest.h>

namespace game::horsetest {
namespace {

using Attach = std::function<AeroplaneProbe&(engine::GameObject&)>;

// The return type is spelled out because a lambda would otherwise deduce a plain value and copy
// the component instead of referring to it.
const Attach kNose = [](engine::GameObject& o) -> AeroplaneProbe& { return add<AeroplaneFunctions>(o); };
const Attach kRoof = [](engine::GameObject& o) -> AeroplaneProbe& { return add<AeroplaneFunctions1>(o); };

// The plane at the origin, facing +z, with one probe and its markers; obstacles are
// boxes 1.5 m ahead of its nose ("Ahead") and above its roof ("Above"), hidden
// until a test shows them.
struct ProbeTest : ::testing::Test {
    HorseWorld w;
    AeroplaneProbe* probe = nullptr;

    void open(const Attach& attach, const std::string& aheadTag = "Untagged",
              const std::string& aboveTag = "Untagged", bool goalIsTheMarker = false) {
        w.log.clear();
        w.load(
            [&](engine::Scene& s) {
                mainCamera(s);
                engine::GameObject& plane = object(s, "Plane");
                probe = &attach(plane);
                probe->plane = &plane;
                probe->arrow = &object(s, "Arrow");
                probe->blast = &object(s, "Blast");
                // Far from the marker, so a clone found at (0, 0, 3) must have been placed there
                // rather than left at the template's position.
                probe->blast->transform().setPosition({0, -100, 0});
                probe->blastpos = &object(s, "Blast Position");
                probe->blastpos->transform().setPosition({0, 0, 3});
                engine::GameObject& ahead = box(s, "Ahead", {0, 0, 1.5f}, 1.0f, aheadTag);
                engine::GameObject& above = box(s, "Above", {0, 1.5f, 0}, 1.0f, aboveTag);
                ahead.setActive(false);
                above.setActive(false);
                // With goalIsTheMarker the box ahead is its own destination, so hitting the goal
                // hides the very thing hit.
                probe->destination = goalIsTheMarker ? &ahead : &object(s, "Goal Marker");
            },
            15);
    }
    void show(const char* name, bool shown = true) { w.find(name).setActive(shown); }
    // Looks at the object's own flag and finds hidden objects too. A missing object reads as not
    // shown.
    bool shown(const std::string& path) {
        engine::GameObject* o = w.scene().findPath(path, true);
        return o && o->activeSelf();
    }
    bool planeExists() { return w.scene().findPath("Plane", true) != nullptr; }
    int explosions() {
        int n = 0;
        w.scene().forEachObject([&](engine::GameObject& o) { n += o.name() == "Blast(Clone)"; });
        return n;
    }
    float clockSpeed() { return w.engine.clock().timeScale(); }
};

struct Design {
    const char* name;
    Attach attach;
    const char* probed;   // the obstacle on the probe's own axis
    const char* unprobed; // the one on the other axis
    double successWait;   // s
    bool clockStopsOnSuccess;
    bool planeRemovedOnCrash;
};

// The twins differ in exactly these points.
const Design kDesigns[] = {
    {"AeroplaneFunctions", kNose, "Ahead", "Above", 1.0, true, false},
    {"AeroplaneFunctions1", kRoof, "Above", "Ahead", 0.01, false, true},
};

TEST_F(ProbeTest, GoalHitWinsAfterTheDesignsWait) {
    for (const Design& d : kDesigns) {
        SCOPED_TRACE(d.name);
        open(d.attach, "lvlcmplt", "lvlcmplt");
        show(d.probed);
        w.frames(1);
        EXPECT_FALSE(shown("Goal Marker"));
        EXPECT_FALSE(shown("Arrow"));
        show(d.probed, false);
        // For the wait of 1 s the dialog must be absent after 0.97 s and present after 1.02 s.
        w.seconds(d.successWait - 0.03);
        EXPECT_FALSE(shown("Main Camera/success"));
        w.seconds(0.05);
        EXPECT_TRUE(shown("Main Camera/success"));
        EXPECT_EQ(clockSpeed(), d.clockStopsOnSuccess ? 0.0f : 1.0f);
        EXPECT_EQ(w.endDialogs(), 1);
    }
}

TEST_F(ProbeTest, ObstacleHitExplodesThenFails) {
    for (const Design& d : kDesigns) {
        SCOPED_TRACE(d.name);
        open(d.attach);
        show(d.probed);
        // Counting the hit as frame 1 at 60 frames a second, the explosion comes in frame 7 and
        // the failure in frame 67, 0.1 s and 1.1 s after the hit. The waits below check on either
        // side of the failure.
        w.frames(1);
        show(d.probed, false);
        EXPECT_TRUE(shown("Arrow"));
        w.seconds(0.1);
        EXPECT_FALSE(shown("Arrow"));
        ASSERT_EQ(explosions(), 1);
        // Read before the failure, since AeroplaneFunctions1 then removes the plane, and the probe
        // sits on it.
        engine::GameObject* blast = probe->blastclone;
        ASSERT_NE(blast, nullptr);
        EXPECT_EQ(blast->transform().position(), engine::Vec3(0, 0, 3)) << "made where the marker says";
        w.seconds(0.95);
        EXPECT_FALSE(shown("Main Camera/failed"));
        EXPECT_EQ(clockSpeed(), 1.0f);
        w.seconds(0.1);
        EXPECT_TRUE(shown("Main Camera/failed"));
        EXPECT_EQ(clockSpeed(), 0.0f);
        EXPECT_EQ(planeExists(), !d.planeRemovedOnCrash);
    }
}

TEST_F(ProbeTest, EachProbeLooksAlongItsOwnAxisOnly) {
    for (const Design& d : kDesigns) {
        SCOPED_TRACE(d.name);
        open(d.attach);
        show(d.unprobed);
        // Longer than the 1.1 s a crash needs, so one started by mistake would have shown.
        w.seconds(2);
        EXPECT_EQ(explosions(), 0);
        EXPECT_EQ(w.endDialogs(), 0);
        EXPECT_EQ(w.logCount("My FailAhead") + w.logCount("My FailAbove"), 0);
    }
}

TEST_F(ProbeTest, GroundNeverCrashesAndEveryHitIsLogged) {
    open(kNose, "ground");
    show("Ahead");
    w.frames(3);
    EXPECT_EQ(w.logCount("My DSTground"), 3);
    EXPECT_EQ(w.logCount("My FailAhead"), 3);
    EXPECT_EQ(w.logCount("Ahead"), 0) << "the bare name is logged for obstacles only";
    w.seconds(2);
    EXPECT_EQ(explosions(), 0);
    EXPECT_EQ(w.endDialogs(), 0);
    EXPECT_TRUE(shown("Arrow"));
}

TEST_F(ProbeTest, AnObstacleIsLoggedByTagNameAndName) {
    open(kNose);
    show("Ahead");
    w.frames(1);
    const std::vector<std::string> expected{"My DSTUntagged", "My FailAhead", "Ahead"};
    ASSERT_GE(w.log.lines().size(), expected.size());
    // Just the last three lines are compared, as loading may have written others before them; the
    // size check above keeps end() - 3 valid.
    EXPECT_EQ(std::vector<std::string>(w.log.lines().end() - 3, w.log.lines().end()), expected);
}

TEST_F(ProbeTest, TheOffsetKeepsToTheWorldAxes) {
    open(kNose);
    // The ray starts at (0, 0, 5) and runs along +x into the box at (1.5, 0, 5). Had the offset
    // turned with the plane, it would start at (5, 0, 0) and miss.
    probe->frontoffSets = {0, 0, 5};
    w.find("Plane").transform().setRotation(engine::angleAxis(90.0f, engine::kUp)); // nose to +x
    engine::GameObject& side = w.find("Ahead");
    side.transform().setPosition({1.5f, 0, 5});
    show("Ahead");
    w.frames(1);
    EXPECT_EQ(w.logCount("My FailAhead"), 1);
}

TEST_F(ProbeTest, ObstacleInTheRayEveryFrameStartsACrashEveryFrameAndTheFirstToFinishEndsIt) {
    open(kNose);
    show("Ahead");
    // At 60 frames a second the crash of frame n makes its explosion in frame n + 6 and
    // ends in frame n + 66; the first ends in frame 67, when the crashes of frames 1 to
    // 61 have made theirs.
    w.frames(63);
    EXPECT_EQ(explosions(), 57);
    EXPECT_EQ(clockSpeed(), 1.0f);
    EXPECT_FALSE(shown("Main Camera/failed"));
    w.frames(4);
    EXPECT_EQ(clockSpeed(), 0.0f);
    EXPECT_TRUE(shown("Main Camera/failed"));
    EXPECT_EQ(explosions(), 61);
    const long framesLogged = w.logCount("Ahead");
    // Frames still run here, but with the clock at zero the pending waits don't move.
    w.seconds(5);
    EXPECT_EQ(explosions(), 61) << "the others stay waiting on the stopped clock";
    EXPECT_EQ(w.endDialogs(), 1);
    EXPECT_GT(w.logCount("Ahead"), framesLogged) << "the probe goes on and starts more";
}

struct RaceCase {
    const char* first;  // shown for one frame at the start
    const char* second; // shown for one frame half a second later
    bool won;
};

// With AeroplaneFunctions both endings stop the clock: whichever comes first leaves
// the other waiting for good.
const RaceCase kRaces[] = {
    {"Above", "Ahead", true},
    {"Ahead", "Above", false},
};

// Goal first: success is due at 1 s and stops the clock before the failure due at about 1.6 s.
// Obstacle first: the failure at 1.1 s beats the success due at about 1.5 s. The explosion comes
// 0.1 s after the obstacle, so it happens either way.
TEST_F(ProbeTest, GoalAndObstacleInDifferentFramesTheFirstEndingWins) {
    for (const RaceCase& c : kRaces) {
        SCOPED_TRACE(c.first);
        open(kNose, "Untagged", "lvlcmplt");
        // The goal ("Above", tagged lvlcmplt) is met by moving it in front of the nose.
        w.find("Above").transform().setPosition({0, 0, 1.5f});
        w.find("Ahead").transform().setPosition({0.2f, 0, 1.2f});
        show(c.first);
        w.frames(1);
        show(c.first, false);
        w.seconds(0.5);
        show(c.second);
        w.frames(1);
        show(c.second, false);
        w.seconds(5);
        EXPECT_EQ(shown("Main Camera/success"), c.won);
        EXPECT_EQ(shown("Main Camera/failed"), !c.won);
        EXPECT_EQ(w.endDialogs(), 1);
        EXPECT_EQ(explosions(), 1);
    }
}

TEST_F(ProbeTest, RoofProbeLeavesTheClockRunningSoALaterObstacleStillFails) {
    open(kRoof, "Untagged", "lvlcmplt");
    show("Above");
    w.frames(1);
    show("Above", false);
    w.seconds(0.1);
    EXPECT_TRUE(shown("Main Camera/success"));
    EXPECT_EQ(clockSpeed(), 1.0f);
    w.find("Ahead").transform().setPosition({0, 1.5f, 0});
    show("Ahead");
    w.frames(1);
    show("Ahead", false);
    // The success left the clock running, so the crash plays out in full: the plane is still there
    // after 1.05 s and gone after 1.15 s.
    w.seconds(1.05);
    EXPECT_TRUE(planeExists());
    w.seconds(0.1);
    EXPECT_FALSE(planeExists());
    EXPECT_TRUE(shown("Main Camera/failed"));
    EXPECT_EQ(clockSpeed(), 0.0f);
    EXPECT_EQ(w.endDialogs(), 2);
}

TEST_F(ProbeTest, AGoalThatIsTheMarkerIsHitOnce) {
    open(kNose, "lvlcmplt", "Untagged", true);
    // The test never hides the box again, but the hit does, as it is also the goal's marker, so
    // later frames meet nothing.
    show("Ahead");
    w.seconds(3);
    EXPECT_EQ(w.logCount("My DSTlvlcmplt"), 1);
    EXPECT_EQ(w.endDialogs(), 1);
}

TEST_F(ProbeTest, WithoutTheExplosionMarkerTheCrashStopsAfterHidingTheArrow) {
    open(kNose);
    // With no place to put the explosion the crash ends before the failure, so the clock keeps
    // running and no dialog opens, even after a wait well beyond 1.1 s.
    probe->blastpos = nullptr;
    show("Ahead");
    w.frames(1);
    show("Ahead", false);
    w.seconds(3);
    EXPECT_FALSE(shown("Arrow"));
    EXPECT_EQ(explosions(), 0);
    EXPECT_EQ(w.endDialogs(), 0);
    EXPECT_EQ(clockSpeed(), 1.0f);
}

} // namespace
} // namespace game::horsetest
