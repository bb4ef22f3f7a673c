/*
 * Plays scripted mouse and touch frames to a virtual joystick and compares the events its
 * subscribers hear with an exact list. Small helpers build the input frames, play() runs them and
 * returns what the spy heard, and move() and end() build the expected entries. Frame number, kind,
 * name and both axes must all match, so an event that is missing, extra or a frame late fails the
 * test. The joystick keeps its pointer and its hold from one play() to the next, and several tests
 * depend on that order.
 */
#include "engine/toolkits/VirtualJoystick.hpp"

#include "../core/TestEngine.hpp"
#include "JoystickSpy.hpp"

#include <gtest/gtest.h>

namespace engine {
namespace {

using testing::Heard;
using testing::JoystickSpy;

// The base sits at the bottom left: centre (120, 120), radius 80 pixels on the 800 × 480 screen.
constexpr Vec2 kCentre{120.0f, 120.0f};
// The stick's value is the pointer's offset from the centre divided by this radius: 40 pixels to
// the right gives x = 0.5.
constexpr float kRadius = 80.0f;

// Held lasts as long as the button is down, while pressed and released mark the single frame in
// which it changes.
InputFrame mouse(Vec2 at, bool held, bool pressed = false, bool released = false) {
    InputFrame f;
    f.mousePosition = at;
    f.mouseHeld = held;
    f.mousePressed = pressed;
    f.mouseReleased = released;
    return f;
}
InputFrame press(Vec2 at) {
    return mouse(at, true, true);
}
// Held without a press, so by itself this frame cannot take the stick; a press inside the base has
// to come first.
InputFrame drag(Vec2 at) {
    return mouse(at, true);
}
InputFrame up(Vec2 at) {
    return mouse(at, false, false, true);
}

InputFrame touches(std::vector<Touch> list) {
    InputFrame f;
    f.touches = std::move(list);
    return f;
}
Touch finger(int id, Vec2 at, TouchPhase phase) {
    return {id, at, {0.0f, 0.0f}, phase};
}

class VirtualJoystickTest : public ::testing::Test {
  protected:
    // The first joystick is created before the second, which fixes their order in the scene. The
    // second object is made inactive before its joystick is added, so it neither raises events nor
    // draws until a test shows it.
    void SetUp() override {
        t.load([this](Scene& s) {
            stick = &s.createObject("joystick").addComponent<VirtualJoystick>();
            stick->joystickName = "Move_Turn_Joystick";
            stick->anchor = "bottom-left";
            stick->rect = {kCentre.x, kCentre.y, 2 * kRadius, 2 * kRadius};
            spy = &s.createObject("listener").addComponent<JoystickSpy>();
            other = &s.createObject("other listener").addComponent<JoystickSpy>();
            GameObject& second = s.createObject("camera joystick");
            second.setActive(false);
            secondStick = &second.addComponent<VirtualJoystick>();
            secondStick->joystickName = "Camera_Joystick";
            secondStick->anchor = "bottom-right";
            secondStick->rect = {-120, 120, 160, 160};
        });
    }
    // Runs the frames and returns what the spy heard during them, frames counted from 1.
    std::vector<Heard> play(const std::vector<InputFrame>& frames) {
        // The engine's frame count keeps growing through a test. Subtracting its value from before
        // the first frame makes that frame number 1, so expected lists do not depend on earlier
        // play() calls.
        const std::uint64_t before = t.engine.clock().frameCount();
        spy->heard.clear();
        for (const InputFrame& f : frames)
            t.engine.runFrame(1.0f / 60.0f, f);
        // Renumbering is done on a copy; the spy's own list keeps the engine's frame numbers until
        // the next play() clears it.
        std::vector<Heard> heard = spy->heard;
        for (Heard& h : heard)
            h.frame -= before;
        return heard;
    }
    static Heard move(std::uint64_t frame, float x, float y) {
        return {frame, false, "Move_Turn_Joystick", x, y};
    }
    // A move-end reports a centred stick, wherever the pointer was when it was let go.
    static Heard end(std::uint64_t frame) { return {frame, true, "Move_Turn_Joystick", 0.0f, 0.0f}; }

    testing::TestEngine t;
    VirtualJoystick* stick = nullptr;
    JoystickSpy* spy = nullptr;
    JoystickSpy* other = nullptr;
    VirtualJoystick* secondStick = nullptr; // hidden unless a test shows it
};

TEST_F(VirtualJoystickTest, APointerThatWentDownInsideTheBaseHoldsTheStickUntilItIsLetGo) {
    const float d = 0.70710677f; // a diagonal clamped to the rim
    struct Case {
        const char* why;
        Platform platform;
        std::vector<InputFrame> frames;
        std::vector<Heard> heard;
    };
    // Offsets are divided by 80: (-20, -40) gives (-0.25, -0.5). Past the rim the offset is scaled
    // back to length 1, so (400, 0) becomes (1, 0), and (100, 100), which is (1.25, 1.25), becomes
    // (d, d). In the last case finger 0 drops out of the list without an Ended phase; that still
    // counts as letting go, and finger 1 does not take over although it is inside the base.
    const Case cases[] = {
        {"pressed above the centre, dragged right and past the rim, let go",
         Platform::Linux,
         {press(kCentre + Vec2(0, 80)), drag(kCentre + Vec2(40, 0)), drag(kCentre + Vec2(400, 0)),
          up(kCentre)},
         {move(1, 0, 1), move(2, 0.5f, 0), move(3, 1, 0), end(4)}},
        {"y up on the screen is forward, down is back; a diagonal stays within the rim",
         Platform::EditorWin,
         {press(kCentre + Vec2(-20, -40)), drag(kCentre + Vec2(100, 100)), up(kCentre)},
         {move(1, -0.25f, -0.5f), move(2, d, d), end(3)}},
        {"held still off centre: a move in every frame",
         Platform::Linux,
         {press(kCentre + Vec2(8, 0)), drag(kCentre + Vec2(8, 0)), drag(kCentre + Vec2(8, 0)), up(kCentre)},
         {move(1, 0.1f, 0), move(2, 0.1f, 0), move(3, 0.1f, 0), end(4)}},
        {"held at the very centre: no move, still one move-end when let go",
         Platform::Linux,
         {press(kCentre), drag(kCentre), up(kCentre)},
         {end(3)}},
        {"pressed outside the base and dragged in: not its pointer",
         Platform::Linux,
         {press({400, 400}), drag(kCentre + Vec2(0, 40)), up(kCentre)},
         {}},
        {"a button already down when it reaches the base: not its pointer",
         Platform::Linux,
         {drag(kCentre + Vec2(0, 40)), drag(kCentre + Vec2(0, 40))},
         {}},
        {"a finger down inside the base, another finger elsewhere, the first lifted",
         Platform::Android,
         {touches({finger(4, kCentre + Vec2(0, 40), TouchPhase::Began)}),
          touches({finger(4, kCentre + Vec2(0, 40), TouchPhase::Stationary),
                   finger(5, {600, 300}, TouchPhase::Began)}),
          touches({finger(4, kCentre + Vec2(-80, 0), TouchPhase::Moved),
                   finger(5, {610, 300}, TouchPhase::Moved)}),
          touches({finger(4, kCentre + Vec2(-80, 0), TouchPhase::Ended),
                   finger(5, {610, 300}, TouchPhase::Stationary)}),
          touches({finger(5, kCentre + Vec2(0, 40), TouchPhase::Moved)})},
         {move(1, 0, 0.5f), move(2, 0, 0.5f), move(3, -1, 0), end(4)}},
        {"a second finger that goes down inside the base while it is held changes nothing",
         Platform::IPhone,
         {touches({finger(0, kCentre + Vec2(40, 0), TouchPhase::Began)}),
          touches({finger(0, kCentre + Vec2(40, 0), TouchPhase::Stationary),
                   finger(1, kCentre + Vec2(0, -40), TouchPhase::Began)}),
          touches({finger(1, kCentre + Vec2(0, -40), TouchPhase::Stationary)})},
         {move(1, 0.5f, 0), move(2, 0.5f, 0), end(3)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        // Mouse cases run as desktop or editor and finger cases as a phone, so both ways of
        // reading the pointer are covered.
        t.engine.setPlatform(c.platform);
        EXPECT_EQ(play(c.frames), c.heard);
        EXPECT_FALSE(stick->held());
        play({InputFrame{}}); // nothing left over for the next case
    }
}

TEST_F(VirtualJoystickTest, AHiddenOrDisabledJoystickRaisesNothingAndForgetsItsPointer) {
    struct Case {
        const char* why;
        std::function<void(bool)> set; // false: stop the joystick
    };
    const Case cases[] = {
        {"its object hidden", [this](bool on) { stick->gameObject().setActive(on); }},
        {"the component disabled", [this](bool on) { stick->setEnabled(on); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        // The stick is left held on purpose, so that the joystick is stopped while it still has a
        // pointer.
        EXPECT_EQ(play({press(kCentre + Vec2(0, 40))}), std::vector<Heard>{move(1, 0, 0.5f)});
        c.set(false);
        // No move-end for a joystick that was put away.
        EXPECT_EQ(play({drag(kCentre + Vec2(0, 40)), up(kCentre)}), std::vector<Heard>{});
        // This press comes while the joystick is stopped and is not let go, so the button is still
        // down when the joystick returns.
        EXPECT_EQ(play({press(kCentre + Vec2(0, 40))}), std::vector<Heard>{});
        c.set(true);
        // The finger that was down before it came back is not its pointer.
        EXPECT_EQ(play({drag(kCentre + Vec2(0, 40)), up(kCentre)}), std::vector<Heard>{});
        // A new press after the return works as usual, so being stopped has no lasting effect.
        EXPECT_EQ(play({press(kCentre + Vec2(40, 0)), up(kCentre)}),
                  (std::vector<Heard>{move(1, 0.5f, 0), end(2)}));
    }
}

TEST_F(VirtualJoystickTest, AHoldWinsOverThePointerUntilReleased) {
    // A hold is clamped axis by axis: 2 becomes 1 and -0.25 stays, although the result is longer
    // than 1. A pointer's offset would be scaled back to the rim instead. The mouse below would
    // give (0, 1), so the values heard tell which source won.
    stick->hold({2.0f, -0.25f}); // clamped to the stick's range
    EXPECT_EQ(play({press(kCentre + Vec2(0, 80)), drag(kCentre + Vec2(0, 80))}),
              (std::vector<Heard>{move(1, 1, -0.25f), move(2, 1, -0.25f)}));
    // No frame runs between this and the next drag, so the stick passes from the hold to the mouse
    // without a move-end.
    stick->releaseHold();
    // The mouse went down inside the base while the hold was on: it holds the stick now.
    EXPECT_EQ(play({drag(kCentre + Vec2(0, 80)), up(kCentre), InputFrame{}}),
              (std::vector<Heard>{move(1, 0, 1), end(2)}));

    stick->hold({0.0f, 1.0f});
    stick->gameObject().setActive(false);
    EXPECT_EQ(play({InputFrame{}}), std::vector<Heard>{}) << "a hidden joystick raises nothing, held or not";
    stick->gameObject().setActive(true);
    EXPECT_EQ(play({InputFrame{}}), std::vector<Heard>{move(1, 0, 1)}) << "the hold lasts while it is hidden";
    stick->releaseHold();
    // Two frames are played to show that the move-end is raised once and not repeated.
    EXPECT_EQ(play({InputFrame{}, InputFrame{}}), std::vector<Heard>{end(1)});
}

TEST_F(VirtualJoystickTest, SubscribersThatAreDisabledOrDestroyedHearNothing) {
    stick->hold({0.0f, 1.0f});
    // Disabling the spy drops its subscription and enabling it subscribes again; hiding its object
    // further down does the same. The stick is held throughout, so silence can only come from the
    // spy.
    spy->setEnabled(false);
    EXPECT_EQ(play({InputFrame{}}), std::vector<Heard>{});
    spy->setEnabled(true);
    EXPECT_EQ(play({InputFrame{}}), std::vector<Heard>{move(1, 0, 1)});
    spy->gameObject().setActive(false);
    EXPECT_EQ(play({InputFrame{}}), std::vector<Heard>{});
    spy->gameObject().setActive(true);

    // Another subscriber destroyed at the end of a frame hears that frame and no more; the first goes on.
    std::vector<Heard> otherHeard;
    // The copy is needed because the spy's own list goes with it. It starts here, so the earlier
    // moves that this listener heard are not in it.
    other->copyTo = &otherHeard;
    t.scene().destroy(other->gameObject());
    EXPECT_EQ(play({InputFrame{}}), (std::vector<Heard>{move(1, 0, 1)}));
    stick->releaseHold();
    EXPECT_EQ(play({InputFrame{}}), (std::vector<Heard>{end(1)}));
    // One entry, and it is the move: the move-end was raised a frame later, when this listener was
    // gone.
    ASSERT_EQ(otherHeard.size(), 1u);
    EXPECT_FALSE(otherHeard[0].end);
}

TEST_F(VirtualJoystickTest, JoysticksRaiseTheirEventsInSceneOrder) {
    secondStick->gameObject().setActive(true);
    // Held before the first joystick and yet heard after it, which shows that the order comes from
    // the scene and not from the calls to hold().
    secondStick->hold({-1.0f, 0.0f});
    stick->hold({0.0f, 1.0f});
    EXPECT_EQ(play({InputFrame{}}),
              (std::vector<Heard>{move(1, 0, 1), {1, false, "Camera_Joystick", -1, 0}}));
}

TEST_F(VirtualJoystickTest, TheKnobIsDrawnAtTheStick) {
    t.engine.setScreenSize(1600, 960); // twice the design screen: base centre (240, 240), radius 160
    play({press({240 + 80, 240})});    // half way to the right
    const auto& commands = t.engine.gui().commands();
    // Base and knob of the one visible joystick; the hidden one adds no commands.
    ASSERT_EQ(commands.size(), 2u);
    EXPECT_EQ(commands[0].name, "joystickBase");
    // The left edge is 240 - 160 = 80. The base's upper edge is 240 + 160 = 400 above the bottom
    // of the screen, so its GUI y is 960 - 400 = 560.
    EXPECT_FLOAT_EQ(commands[0].rect.x, 80.0f);
    EXPECT_FLOAT_EQ(commands[0].rect.y, 960.0f - 400.0f); // GUI y runs down from the top
    EXPECT_FLOAT_EQ(commands[0].rect.width, 320.0f);
    EXPECT_EQ(commands[1].name, "joystickKnob");
    // The stick stands at 80 / 160 = 0.5, which puts the knob's centre 80 pixels right of the
    // base's centre, at x = 320. Its height is unchanged, at GUI y = 720.
    EXPECT_FLOAT_EQ(commands[1].rect.x + commands[1].rect.width * 0.5f, 240.0f + 80.0f);
    EXPECT_FLOAT_EQ(commands[1].rect.y + commands[1].rect.height * 0.5f, 960.0f - 240.0f);
    EXPECT_FLOAT_EQ(commands[1].rect.width, 160.0f);
}

} // namespace
} // namespace engine
