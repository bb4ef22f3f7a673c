/*
 * Feeds mouse and touch input to a FlightController through a small widget layout, then checks the
 * throttle, roll and pitch it sets and where it draws the handle and knob. SetUp builds the
 * widgets and wires them to the controller. The tests share one InputFrame: mouse() works out the
 * button's edges and frame() runs the engine, then clears what may last only one frame.
 */
#include "../core/TestEngine.hpp"
#include "engine/components/ImageWidget.hpp"
#include "engine/toolkits/FlightController.hpp"

#include <gtest/gtest.h>

namespace engine {
namespace {

template <class T> T& add(GameObject& o) {
    return static_cast<T&>(o.attachUnstarted(std::make_unique<T>()));
}

// The rect is an offset from the anchor to the widget's centre, then width and height. The lever's
// {60, 120, 50, 200} thus spans x 60 ± 25 and y 120 ± 100.
ImageWidget& widget(Scene& s, const std::string& name, std::string anchor, Vec4 rect,
                    GameObject* parent = nullptr) {
    auto& w = add<ImageWidget>(s.createObject(name, parent));
    w.anchor = std::move(anchor);
    w.rect = rect;
    return w;
}

// The cockpit on the 800 × 480 design screen: the lever spans x 35..85 and y 20..220
// from the bottom left, the stick pad x 610..770 and y 30..190 (centre 690, 110).
struct FlightControlsTest : ::testing::Test {
    testing::TestEngine t;
    FlightController* plane = nullptr;
    ImageWidget* lever = nullptr;
    ImageWidget* handle = nullptr;
    ImageWidget* knob = nullptr;
    InputFrame input;

    void SetUp() override {
        t.load([&](Scene& s) {
            lever = &widget(s, "lever", "bottom-left", {60, 120, 50, 200});
            handle = &widget(s, "handle", "center", {0, 0, 50, 20}, &lever->gameObject());
            ImageWidget& stick = widget(s, "stick", "bottom-right", {-110, 110, 160, 160});
            knob = &widget(s, "knob", "center", {0, 0, 60, 60}, &stick.gameObject());
            plane = &add<FlightController>(s.createObject("plane"));
            plane->throttleLever = &lever->gameObject();
            plane->throttleHandle = &handle->gameObject();
            plane->stick = &stick.gameObject();
            plane->stickKnob = &knob->gameObject();
        });
    }
    void mouse(Vec2 at, bool down) {
        // Both edges compare the new state with the previous one, so they must be set before
        // mouseHeld is overwritten.
        input.mousePressed = down && !input.mouseHeld;
        input.mouseReleased = !down && input.mouseHeld;
        input.mouseHeld = down;
        input.mousePosition = at;
        frame();
    }
    void frame() {
        t.engine.runFrame(1.0f / 60.0f, input);
        // Without this a held button or finger would look like a fresh press on the next frame.
        input.mousePressed = input.mouseReleased = false;
        for (Touch& touch : input.touches)
            if (touch.phase == TouchPhase::Began) touch.phase = TouchPhase::Stationary;
    }
};

TEST_F(FlightControlsTest, TheLeverSetsTheThrottleByHeightAndStaysWhereItIsLeft) {
    mouse({60, 170}, true); // three quarters up
    // The lever starts at y 20 and is 200 high: (170 - 20) / 200 = 0.75.
    EXPECT_NEAR(plane->throttle, 0.75f, 0.01f);
    // The handle is 20 high, so its centre travels 180, and a quarter above the middle is 45.
    EXPECT_NEAR(handle->rect.y, 0.25f * (200 - 20), 0.5f) << "the handle shows it";
    mouse({300, 400}, true); // dragged off the lever, still held: full
    EXPECT_FLOAT_EQ(plane->throttle, 1.0f);
    mouse({300, 400}, false);
    frame();
    EXPECT_FLOAT_EQ(plane->throttle, 1.0f);
}

TEST_F(FlightControlsTest, APressOutsideTheLeverLeavesIt) {
    mouse({200, 170}, true);
    mouse({60, 170}, true); // slid onto it while held: a grip needs a press inside
    EXPECT_FLOAT_EQ(plane->throttle, 0.0f);
}

struct StickCase {
    Vec2 at;     // screen point pressed
    float roll;  // expected
    float pitch; // expected: pushing up lowers the nose
};

// The pad's half width, 80, is full deflection: x 730 is 40 right of the centre, giving a roll of
// 0.5. The corner (769, 189) is 79 off on both axes, 0.9875 each with a length near 1.4, so it is
// scaled back to length 1, or 0.7071 each. The 0.01 keeps the topmost press inside the pad.
const StickCase kStickCases[] = {
    {{690, 110}, 0, 0},     {{730, 110}, 0.5f, 0},
    {{650, 110}, -0.5f, 0}, {{690, 190 - 0.01f}, 0, -1.0f},
    {{690, 70}, 0, 0.5f},   {{769, 189}, 0.7071f, -0.7071f}, // a corner is held to the circle's rim
};

TEST_F(FlightControlsTest, TheStickSitsAtThePointersOffsetFromItsCentre) {
    for (const StickCase& c : kStickCases) {
        SCOPED_TRACE(c.at.x);
        mouse(c.at, true);
        EXPECT_NEAR(plane->roll, c.roll, 0.01f);
        EXPECT_NEAR(plane->pitch, c.pitch, 0.01f);
        // The knob is 60 wide in a pad of 160, which leaves (160 - 60) / 2 = 50 of travel each
        // way.
        EXPECT_NEAR(knob->rect.x, c.roll * 50, 0.5f);
        EXPECT_NEAR(knob->rect.y, -c.pitch * 50, 0.5f);
        mouse(c.at, false);
        // Thirty frames are half a second, time enough for the stick to return to the centre.
        for (int i = 0; i < 30; ++i)
            frame();
        EXPECT_FLOAT_EQ(plane->roll, 0.0f) << "it centres when let go";
        EXPECT_FLOAT_EQ(plane->pitch, 0.0f);
    }
}

TEST_F(FlightControlsTest, TwoFingersWorkTheLeverAndTheStickAtOnce) {
    // Finger 4 is 40 above the stick's centre, a pitch of -0.5; finger 7 is 50 up the lever, a
    // throttle of 0.25.
    input.touches = {{4, {690, 150}, {0, 0}, TouchPhase::Began}, {7, {60, 70}, {0, 0}, TouchPhase::Began}};
    frame();
    EXPECT_NEAR(plane->throttle, 0.25f, 0.01f);
    EXPECT_NEAR(plane->pitch, -0.5f, 0.01f);
    input.touches[0].position = {650, 110};
    input.touches[0].phase = TouchPhase::Moved;
    frame();
    EXPECT_NEAR(plane->roll, -0.5f, 0.01f);
    // Finger 4 vanishes without an end phase, and finger 7 moves to the front of the list. The
    // lever must therefore follow its finger by id and not by position.
    input.touches.erase(input.touches.begin());
    for (int i = 0; i < 30; ++i)
        frame();
    EXPECT_FLOAT_EQ(plane->roll, 0.0f);
    EXPECT_NEAR(plane->throttle, 0.25f, 0.01f);
}

TEST_F(FlightControlsTest, ALeverSwitchedOffDoesNothing) {
    // The same press gives 0.75 when the lever is on.
    lever->on = false;
    mouse({60, 170}, true);
    EXPECT_FLOAT_EQ(plane->throttle, 0.0f);
}

} // namespace
} // namespace engine
