/*
 * Tests the on-screen steering wheel, whose turn is kept in total as degrees, clockwise positive,
 * and passed to the car as total divided by its divider. The Wheel fixture builds the car and
 * turns angles into screen points, which the tests send as touches, mouse frames or direct OnDown
 * and OnDrag calls. A drag adds the step measured by the drag before it, so expected totals lag
 * one sample behind the finger. Drawing clamps total as well, so a value read after a frame has
 * been through both the update and the drawing.
 */
#include "driving/Rotation.hpp"

#include "CarRig.hpp"
#include "driving/CarController.hpp"
#include "engine/gui/ImmediateGui.hpp"
#include "shell/TimeController.hpp"

#include <cmath>
#include <gtest/gtest.h>
#include <optional>

namespace game::testing {
namespace {

using engine::Platform;
using engine::TouchPhase;

struct Wheel {
    DrivingWorld world;
    CarRig rig;

    explicit Wheel(Platform platform = Platform::Android, int screenWidth = 800, int screenHeight = 480) {
        // Platform and screen size come before the load because the wheel takes its size and place
        // from the screen when the scene starts.
        world.engine.setPlatform(platform);
        world.engine.setScreenSize(screenWidth, screenHeight);
        world.load([this](engine::Scene& s) {
            ground(s);
            rig = buildCar(s);
        });
    }
    Rotation& wheel() const { return *rig.steering; }
    // A point on a circle about the wheel's centre, at an angle in degrees (0 is right, 90 up).
    engine::Vec2 at(float degrees, float radius = 60.0f) const {
        const engine::Rect& r = wheel().steeringRect;
        // The wheel's rectangle is measured from the top of the screen and touches from the
        // bottom, so y is flipped. At 800 by 480 the centre comes out at (110, 100).
        const engine::Vec2 c{wheel().stx + r.width / 2.0f,
                             static_cast<float>(world.engine.screenHeight()) - wheel().sty - r.height / 2.0f};
        const float a = glm::radians(degrees);
        return c + radius * engine::Vec2(std::cos(a), std::sin(a));
    }
};

TEST(Rotation, SizesAndPlacesTheWheelFromTheDesignScreen) {
    // This screen scales by 1.6 across and 1.5 down from 800 by 480, so using the wrong axis gives
    // a wrong number: a height scaled by 1.5 would be 240, not 256.
    Wheel w(Platform::Android, 1280, 720);
    const Rotation& r = w.wheel();
    // The wheel image is 260 pixels square.
    EXPECT_FLOAT_EQ(r.stx, 48.0f);
    EXPECT_FLOAT_EQ(r.sty, 450.0f);
    EXPECT_FLOAT_EQ(r.steeringRect.width, 256.0f);
    EXPECT_FLOAT_EQ(r.steeringRect.height, 256.0f) << "both sides follow the screen width";
    EXPECT_FLOAT_EQ(r.steeringRect2.y, 420.0f) << "30 real pixels above the wheel";
    EXPECT_FLOAT_EQ(r.steeringRect2.width, 400.0f);
    EXPECT_FLOAT_EQ(r.steeringRect2.height, 450.0f);
    EXPECT_EQ(r.carScript, w.rig.controller);
}

// The lists drags and totals run in parallel and must have the same length, since the test indexes
// both with one counter.
struct DragRow {
    const char* name;
    float startTotal;
    float grab;                // degrees
    std::vector<float> drags;  // degrees, in order
    std::vector<float> totals; // after each drag
};

// Samples sit half a degree off whole degrees, so truncation is exact.
const DragRow kDragRows[] = {
    {"clockwise through the upper half: each step waits for the next drag",
     0.0f,
     120.5f,
     {90.5f, 60.5f, 60.5f},
     {0, 30, 60}},
    {"counter-clockwise lowers the total", 0.0f, 60.5f, {90.5f, 120.5f, 120.5f}, {0, -30, -60}},
    {"the step that crosses the line through the centre on the right adds nothing",
     0.0f,
     30.5f,
     {10.5f, -10.5f, -30.5f, -30.5f},
     {0, 20, 20, 40}},
    {"the step from 179 to -179 adds nothing",
     0.0f,
     170.5f,
     {179.5f, -179.5f, -170.5f, -170.5f},
     {0, -9, -9, -18}},
    {"each drag clamps to 270 before adding its step, so the total overshoots by one step",
     265.0f,
     120.5f,
     {90.5f, 60.5f, 30.5f, 30.5f},
     {265, 295, 300, 300}},
};

void PrintTo(const DragRow& row, std::ostream* os) {
    *os << row.name;
}

class Drag : public ::testing::TestWithParam<DragRow> {};

// In the first row the grab is at 120.5. The drag to 90.5 only measures 30 and total stays 0; the
// drag to 60.5 adds that 30; repeating 60.5 adds the second 30, giving 60.
TEST_P(Drag, MeasuresTheStepBetweenThePreviousTwoSamples) {
    const DragRow& row = GetParam();
    Wheel w;
    Rotation& r = w.wheel();
    r.total = row.startTotal;
    const engine::Vec2 grab = w.at(row.grab);
    r.OnDown(grab.x, grab.y);
    EXPECT_FALSE(r.isMouseUp);
    float previous = row.startTotal;
    for (std::size_t i = 0; i < row.drags.size(); ++i) {
        const engine::Vec2 p = w.at(row.drags[i]);
        r.OnDrag(p.x, p.y);
        // In the clamping row 265 grows to 295, is cut to 270 and grows to 300, then is cut and
        // raised to 300 again.
        EXPECT_FLOAT_EQ(r.total, row.totals[i]) << "after drag " << i;
        // A starting total is written straight into the field, so the controller is not compared
        // until a drag has changed it.
        if (r.total != previous) {
            EXPECT_FLOAT_EQ(w.rig.controller->steer, r.total / 18.0f) << "after drag " << i;
        }
        previous = r.total;
    }
}

INSTANTIATE_TEST_SUITE_P(Rotation, Drag, ::testing::ValuesIn(kDragRows),
                         [](const auto& row) { return "row" + std::to_string(row.index); });

TEST(Rotation, AFingerThatStopsMovingSendsNoDragSoTheLastStepWaits) {
    Wheel w;
    w.world.frame(fingers({finger(0, w.at(120.5f), TouchPhase::Began)}));
    w.world.frame(fingers({finger(0, w.at(90.5f), TouchPhase::Moved)}));
    w.world.frame(fingers({finger(0, w.at(60.5f), TouchPhase::Moved)}));
    EXPECT_FLOAT_EQ(w.wheel().total, 30.0f);
    w.world.frames(5, fingers({finger(0, w.at(60.5f), TouchPhase::Stationary)}));
    EXPECT_FLOAT_EQ(w.wheel().total, 30.0f);
    // One degree of movement releases the 30 that was waiting; its own step now waits in turn.
    w.world.frame(fingers({finger(0, w.at(59.5f), TouchPhase::Moved)}));
    EXPECT_FLOAT_EQ(w.wheel().total, 60.0f);
}

// The step is 14 on a screen 800 wide and grows with the width: 14 × 1280 / 800 = 22.4.
struct ReturnRow {
    int screenWidth;
    float perFrame; // degrees, Utilsss.getX(14)
};

class ReturnToCentre : public ::testing::TestWithParam<ReturnRow> {};

TEST_P(ReturnToCentre, StepsBackByFourteenDesignPixelsPerFrame) {
    const ReturnRow row = GetParam();
    Wheel w(Platform::Linux, row.screenWidth, 720);
    Rotation& r = w.wheel();
    r.total = 100.0f;
    r.OnUp();
    w.world.frame();
    EXPECT_NEAR(r.total, 100.0f - row.perFrame, 1e-3f);
    EXPECT_NEAR(w.rig.controller->steer, r.total / 18.0f, 1e-4f);
    w.world.frame();
    EXPECT_NEAR(r.total, 100.0f - 2.0f * row.perFrame, 1e-3f);
    // More than enough frames: after two steps 72 degrees are left at 14 a frame, or about 55 at
    // 22.4.
    w.world.frames(20);
    EXPECT_FLOAT_EQ(r.total, 0.0f);
    EXPECT_FALSE(r.isMouseUp) << "reaching the centre ends the return";
    // Ten degrees is less than one step, so adding a full step would carry the wheel past the
    // centre to the other side.
    r.total = -10.0f;
    r.OnUp();
    w.world.frame();
    EXPECT_FLOAT_EQ(r.total, 0.0f) << "from the other side it stops on 0 too";
}

INSTANTIATE_TEST_SUITE_P(Rotation, ReturnToCentre,
                         ::testing::Values(ReturnRow{800, 14.0f}, ReturnRow{1280, 22.4f}));

// Each entry of frames holds all touches of one frame, and letGo needs an entry for each of them.
struct LetGoRow {
    const char* name;
    std::vector<std::vector<engine::Touch>> frames;
    std::vector<bool> letGo; // isMouseUp after each frame
};

TEST(Rotation, OnlyTheGrabbingTouchLetsGoUntilEveryFingerLifts) {
    // Built only to find where the wheel lies; each row below gets a fresh one, so no grab carries
    // over.
    Wheel probe;
    const engine::Vec2 in = probe.at(120.5f);
    const engine::Vec2 out{600.0f, 300.0f};
    // In the second row the grabbing finger ends in the third frame, yet the wheel stays held
    // until the empty fourth frame.
    const LetGoRow rows[] = {
        {"the second finger lifts first, then the grabbing one",
         {{finger(0, in, TouchPhase::Began), finger(1, out, TouchPhase::Began)},
          {finger(0, in, TouchPhase::Stationary), finger(1, out, TouchPhase::Ended)},
          {finger(0, in, TouchPhase::Ended)}},
         {false, false, true}},
        {"the grabbing finger is the second: lifting the first does not let go; lifting all does",
         {{finger(0, out, TouchPhase::Began), finger(1, in, TouchPhase::Began)},
          {finger(0, out, TouchPhase::Ended), finger(1, in, TouchPhase::Stationary)},
          {finger(1, in, TouchPhase::Ended)},
          {}},
         {false, false, false, true}},
    };
    for (const LetGoRow& row : rows) {
        SCOPED_TRACE(row.name);
        Wheel w;
        for (std::size_t i = 0; i < row.frames.size(); ++i) {
            w.world.frame(fingers(row.frames[i]));
            EXPECT_EQ(w.wheel().isMouseUp, row.letGo[i]) << "after frame " << i;
        }
    }
}

// The divider is 270 over the preference, so that the full turn of 270 degrees gives the chosen
// lock: 270 / 30 = 9 and 270 / 10 = 27.
TEST(Rotation, DividerComesFromTheSteerPreference) {
    const struct {
        std::optional<int> stored;
        float divider;
    } rows[] = {
        {std::nullopt, 18.0f}, // default 15: full lock gives 15 degrees
        {30, 9.0f},
        {10, 27.0f},
        {0, 18.0f}, // a zero would divide by zero: the default serves
    };
    for (const auto& row : rows) {
        DrivingWorld world;
        // Stored before the car is built, so the value is in place when the controller sets its
        // divider.
        if (row.stored) world.prefs.setInt("steer", *row.stored);
        CarRig rig;
        world.load([&](engine::Scene& s) { rig = buildCar(s); });
        EXPECT_FLOAT_EQ(rig.controller->divider, row.divider) << "steer " << row.stored.value_or(-1);
    }
}

TEST(Rotation, TheKeyAxisTurnsTheWheelUnclampedUntilItIsDrawn) {
    Wheel w(Platform::EditorMac);
    engine::InputFrame right;
    right.axes["Horizontal"] = 1.0f;
    // A full axis adds 8 degrees a frame, so three frames give 24; the half axis to the left below
    // takes off 4 a frame.
    w.world.frames(3, right);
    EXPECT_FLOAT_EQ(w.wheel().total, 24.0f);
    EXPECT_FLOAT_EQ(w.rig.controller->steer, 24.0f / 18.0f);
    w.world.frames(5);
    EXPECT_FLOAT_EQ(w.wheel().total, 24.0f) << "in the editors letting the key go does not return the wheel";
    engine::InputFrame left;
    left.axes["Horizontal"] = -0.5f;
    w.world.frames(2, left);
    EXPECT_FLOAT_EQ(w.wheel().total, 16.0f);
    // From 16 the wheel reaches the lock within 32 frames. After that each update raises 270 to
    // 278 and passes it on, then the drawing cuts total back to 270.
    w.world.frames(40, right);
    EXPECT_FLOAT_EQ(w.rig.controller->steer, 278.0f / 18.0f) << "the update adds past the lock";
    EXPECT_FLOAT_EQ(w.wheel().total, 270.0f) << "the drawing clamps";
}

// The desktop build: the wheel turned by the keys comes back once they let go, though the
// mouse holds a pad; a press off the wheel never grabs it.
TEST(Rotation, OnTheDesktopAKeyTurnReturnsWhateverTheMouseHolds) {
    Wheel w(Platform::Linux);
    engine::InputFrame gas; // the mouse down on a pad at the right, far from the wheel
    gas.mousePosition = {700.0f, 80.0f};
    gas.mouseHeld = gas.mousePressed = true;
    engine::InputFrame steer = gas;
    steer.axes["Horizontal"] = 1.0f;
    w.world.frame(steer);
    // The press lasts for the first frame only; from here on the mouse is held, with the keys and
    // then without.
    steer.mousePressed = gas.mousePressed = false;
    w.world.frames(2, steer);
    EXPECT_FLOAT_EQ(w.wheel().total, 24.0f);
    w.world.frame(gas);
    EXPECT_FLOAT_EQ(w.wheel().total, 10.0f) << "let go, it steps back 14 design pixels a frame";
    // The 10 degrees left are less than one step, so the wheel stops on 0 and stays there for the
    // second frame.
    w.world.frames(2, gas);
    EXPECT_FLOAT_EQ(w.wheel().total, 0.0f);
    EXPECT_FLOAT_EQ(w.rig.controller->steer, 0.0f);

    // The mouse on the wheel still grabs and turns it.
    w.world.frame(mouse({w.at(120.5f), true, true, false}));
    w.world.frame(mouse({w.at(90.5f), true, false, false}));
    w.world.frame(mouse({w.at(60.5f), true, false, false}));
    EXPECT_FLOAT_EQ(w.wheel().total, 30.0f);
}

// Collects pointers into the gui's command list, not copies, so read them before the next frame is
// drawn.
std::vector<const engine::gui::GuiCommand*> wheelDrawings(const engine::gui::ImmediateGui& gui) {
    std::vector<const engine::gui::GuiCommand*> found;
    for (const auto& c : gui.commands())
        if (c.kind == engine::gui::CommandKind::Texture && c.name == "steering") found.push_back(&c);
    return found;
}

TEST(Rotation, DrawsTheWheelTurnedAboutItsCentre) {
    Wheel w;
    // Starts well past the lock: with no finger down a frame takes 14 off, and the remaining 286
    // still has to be clamped to 270 by the drawing.
    w.wheel().total = 300.0f;
    w.world.frame();
    const auto drawn = wheelDrawings(w.world.engine.gui());
    // Stops the test here if the count is wrong, because drawn[0] is read below.
    ASSERT_EQ(drawn.size(), 1u);
    EXPECT_FLOAT_EQ(w.wheel().total, 270.0f);
    EXPECT_EQ(drawn[0]->depth, 2);
    EXPECT_EQ(drawn[0]->color, glm::vec4(1.0f));
    const engine::Rect& r = w.wheel().steeringRect;
    const glm::vec2 centre{r.x + r.width / 2.0f, r.y + r.height / 2.0f};
    const auto corners = engine::gui::corners(*drawn[0]);
    // 270 degrees clockwise: the image's top-left corner comes to the bottom left.
    EXPECT_NEAR(corners[0].x, centre.x - r.width / 2.0f, 1e-3f);
    // In gui coordinates y grows downwards, so adding half the height means the bottom edge.
    EXPECT_NEAR(corners[0].y, centre.y + r.height / 2.0f, 1e-3f);
}

TEST(Rotation, IsHiddenWhilePausedOrOverTimeButStillTakesInput) {
    const struct {
        const char* name;
        bool* flag;
        bool value;
    } rows[] = {
        {"level paused", &TimeController::isGamePaused, true},
        {"time over", &TimeController::isTimeOver, true},
        {"stopsteer cleared", &Rotation::stopsteer, false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // The wheel is built before the flag changes, so the flag acts on a running scene and not
        // on its start.
        Wheel w;
        *row.flag = row.value;
        w.world.frame(fingers({finger(0, w.at(120.5f), TouchPhase::Began)}));
        w.world.frame(fingers({finger(0, w.at(90.5f), TouchPhase::Moved)}));
        w.world.frame(fingers({finger(0, w.at(60.5f), TouchPhase::Moved)}));
        EXPECT_TRUE(wheelDrawings(w.world.engine.gui()).empty());
        // The same three touches as on a visible wheel give the same 30 degrees, so hiding stops
        // the drawing alone.
        EXPECT_FLOAT_EQ(w.wheel().total, 30.0f);
    }
}

TEST(Rotation, PauseStopsInputAndTheReturn) {
    Wheel w;
    Rotation& r = w.wheel();
    r.total = 50.0f;
    r.Pause(true);
    // Unpaused, three frames without touches would have taken 42 degrees off.
    w.world.frames(3);
    EXPECT_FLOAT_EQ(r.total, 50.0f);
    r.Pause(false);
    w.world.frame();
    EXPECT_FLOAT_EQ(r.total, 50.0f - 14.0f) << "no touches: let go and return";
}

} // namespace
} // namespace game::testing
