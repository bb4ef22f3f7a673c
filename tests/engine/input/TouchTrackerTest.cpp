// The one touch tracker: what was told between two frames, reported one phase a frame.

#include "engine/input/TouchTracker.hpp"

#include <functional>
#include <gtest/gtest.h>
#include <vector>

namespace engine {
namespace {

using Phases = std::vector<TouchPhase>; // of one finger, frame by frame

// One case: tell runs on a new tracker, so every call in it falls before the first frame, and
// expected then lists one phase for each nextFrame call.
struct PhaseRow {
    const char* name;
    std::function<void(TouchTracker&)> tell; // before the first frame
    Phases expected;                         // then the frames until the finger is gone
};

// The two points differ in both coordinates, so a move from one to the other is a real change of
// position.
constexpr Vec2 kA{10.0f, 20.0f};
constexpr Vec2 kB{30.0f, 40.0f};

const PhaseRow kPhaseRows[] = {
    {"a tap between two frames begins, then ends",
     [](TouchTracker& t) {
         // Press and lift both arrive before any frame, yet each gets its own frame. Without that
         // a quick tap would be lost or would end without having begun.
         t.press(0, kA);
         t.lift(0);
     },
     {TouchPhase::Began, TouchPhase::Ended}},
    {"a move before the first frame still moves after it",
     [](TouchTracker& t) {
         t.press(0, kA);
         t.move(0, kB);
         t.lift(0);
     },
     {TouchPhase::Began, TouchPhase::Moved, TouchPhase::Ended}},
    {"moves between two frames are one move",
     [](TouchTracker& t) {
         // Began takes the first frame, the three moves share the second and the lift waits for
         // the third, which gives three phases from five calls.
         t.press(0, kA);
         t.move(0, kB);
         t.move(0, kA);
         t.move(0, kB);
         t.lift(0);
     },
     {TouchPhase::Began, TouchPhase::Moved, TouchPhase::Ended}},
    {"a cancelled finger that never began begins first",
     [](TouchTracker& t) {
         t.press(0, kA);
         t.cancelAll();
     },
     {TouchPhase::Began, TouchPhase::Canceled}},
    {"nothing follows an end",
     [](TouchTracker& t) {
         t.press(0, kA);
         t.lift(0);
         // The finger has already been lifted, so this move, the cancel and the second lift must
         // add no phase and must not turn Ended into Canceled.
         t.move(0, kB);
         t.cancelAll();
         t.lift(0);
     },
     {TouchPhase::Began, TouchPhase::Ended}},
};

class TrackedPhases : public ::testing::TestWithParam<PhaseRow> {};

TEST_P(TrackedPhases, OnePhaseAFrameUntilTheFingerIsGone) {
    const PhaseRow& row = GetParam();
    TouchTracker tracker;
    row.tell(tracker);
    Phases seen;
    // The limit of 10 stops a finger that stays forever from hanging the test. The longest row
    // needs 3 frames.
    for (int frame = 0; frame < 10 && !tracker.empty(); ++frame) {
        const std::vector<Touch> touches = tracker.nextFrame();
        // An assertion that stops the test, because the next line reads touches[0].
        ASSERT_EQ(touches.size(), 1u);
        seen.push_back(touches[0].phase);
    }
    EXPECT_EQ(seen, row.expected);
    EXPECT_TRUE(tracker.nextFrame().empty());
}

// The rows are called row0, row1 and so on, since GoogleTest allows no spaces in a test name and
// the texts in the rows have them.
INSTANTIATE_TEST_SUITE_P(TouchTracker, TrackedPhases, ::testing::ValuesIn(kPhaseRows),
                         [](const auto& row) { return "row" + std::to_string(row.index); });

TEST(TouchTracker, AFingerHeldStaysStillUntilMovedAndCarriesItsOffset) {
    TouchTracker t;
    t.press(3, kA);
    Touch first = t.nextFrame().at(0);
    EXPECT_EQ(first.fingerId, 3);
    EXPECT_EQ(first.deltaPosition, Vec2(0.0f));
    EXPECT_EQ(t.nextFrame().at(0).phase, TouchPhase::Stationary);
    t.move(3, kB);
    const Touch moved = t.nextFrame().at(0);
    EXPECT_EQ(moved.phase, TouchPhase::Moved);
    EXPECT_EQ(moved.position, kB);
    // The offset covers one frame: here (30, 40) - (10, 20) = (20, 20), and zero again in the next
    // frame without a move.
    EXPECT_EQ(moved.deltaPosition, kB - kA);
    const Touch still = t.nextFrame().at(0);
    EXPECT_EQ(still.phase, TouchPhase::Stationary);
    EXPECT_EQ(still.deltaPosition, Vec2(0.0f));
}

TEST(TouchTracker, PressingAnIdStillDownEndsTheOldFingerAndBeginsANewOne) {
    TouchTracker t;
    t.press(0, kA);
    t.press(1, kA);
    // Uses up the Began of both fingers, so the next frame can show the old finger 0 as Ended.
    t.nextFrame();
    t.press(0, kB);
    EXPECT_TRUE(t.isDown(0));
    const std::vector<Touch> touches = t.nextFrame();
    ASSERT_EQ(touches.size(), 3u);
    // In the order they went down: the old finger 0, finger 1, the new finger 0.
    EXPECT_EQ(touches[0].phase, TouchPhase::Ended);
    EXPECT_EQ(touches[0].position, kA);
    EXPECT_EQ(touches[1].fingerId, 1);
    EXPECT_EQ(touches[2].fingerId, 0);
    EXPECT_EQ(touches[2].phase, TouchPhase::Began);
    EXPECT_EQ(touches[2].position, kB);
    // The ended finger was reported once and is gone, which leaves finger 1 and the new finger 0.
    EXPECT_EQ(t.nextFrame().size(), 2u);
}

TEST(TouchTracker, ALiftedIdIsInUseUntilItsEndIsReported) {
    TouchTracker t;
    t.press(5, kA);
    t.nextFrame();
    t.lift(5);
    EXPECT_FALSE(t.isDown(5));
    // A lifted finger is no longer down, but its id stays taken until nextFrame has handed out
    // Ended. The two queries differ only in that gap.
    EXPECT_TRUE(t.uses(5));
    t.nextFrame();
    EXPECT_FALSE(t.uses(5));
}

} // namespace
} // namespace engine
