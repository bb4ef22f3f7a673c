// SDL's events as the game's input, from synthetic events: no window or device needed.

#include "engine/input/SdlInput.hpp"

#include "engine/input/Gamepad.hpp"
#include "engine/input/KeyNames.hpp"
#include "engine/input/SdlDevices.hpp"

#include <gtest/gtest.h>

namespace engine {
namespace {

// A window of 640 x 384 screen units on a high-DPI display: 1280 x 768 pixels.
constexpr glm::ivec2 kWindow{640, 384};
// Two pixels to each window unit, so a test that mixed up the two sizes would be off by a factor
// of two.
constexpr glm::ivec2 kDrawable{1280, 768};

// x and y are in window units from the top left, as SDL reports them. which names the mouse: 0
// stands for a real one here, and SDL_TOUCH_MOUSEID marks events SDL made from a touch.
SDL_Event mouseButton(bool down, int x, int y, Uint32 which = 0) {
    SDL_Event e{};
    e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = x;
    e.button.y = y;
    e.button.which = which;
    return e;
}

SDL_Event mouseMotion(int x, int y) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.x = x;
    e.motion.y = y;
    return e;
}

// SDL gives finger positions as fractions of the window, 0 to 1, with y from the top.
SDL_Event finger(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}

// repeat marks the extra key-down events that come while a key is held.
SDL_Event key(bool down, SDL_Keycode sym, bool repeat = false) {
    SDL_Event e{};
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.keysym.sym = sym;
    e.key.repeat = repeat ? 1 : 0;
    return e;
}

class SdlInputTest : public ::testing::Test {
  protected:
    // The default argument lets TEST_F build the desktop form without arguments, while
    // PhoneInputTest passes true. The screen sizes are set before any event, because positions are
    // worked out from them.
    explicit SdlInputTest(bool phone = false) : input(phone) { input.setScreen(kWindow, kDrawable); }
    SdlInput input;
};

class PhoneInputTest : public SdlInputTest {
  protected:
    PhoneInputTest() : SdlInputTest(true) {}
};

TEST_F(SdlInputTest, TheMouseIsInDrawablePixelsFromTheBottomLeft) {
    input.handle(mouseMotion(10, 20));
    InputFrame f = input.nextFrame();
    // Window units are doubled and y is turned over: (10, 20) becomes (20, 40) from the top, which
    // is 768 - 40 = 728 from the bottom.
    EXPECT_EQ(f.mousePosition, Vec2(20, 768 - 40));
    input.handle(mouseButton(true, 320, 192));
    f = input.nextFrame();
    EXPECT_TRUE(f.mousePressed);
    EXPECT_TRUE(f.mouseHeld);
    EXPECT_EQ(f.mousePosition, Vec2(640, 384));
    f = input.nextFrame();
    EXPECT_FALSE(f.mousePressed);
    EXPECT_TRUE(f.mouseHeld);
    input.handle(mouseButton(false, 320, 192));
    f = input.nextFrame();
    EXPECT_TRUE(f.mouseReleased);
    EXPECT_FALSE(f.mouseHeld);
    // On the desktop a real mouse makes no touches; PhoneInputTest shows the opposite.
    EXPECT_TRUE(f.touches.empty());
}

TEST_F(SdlInputTest, AClickBetweenTwoFramesIsStillAClick) {
    input.handle(mouseButton(true, 100, 100));
    input.handle(mouseButton(false, 100, 100));
    const InputFrame f = input.nextFrame();
    // Both edges land in the one frame. A finger's tap is instead spread over two frames, as
    // ATapBetweenTwoFramesBeginsThenEnds shows.
    EXPECT_TRUE(f.mousePressed);
    EXPECT_TRUE(f.mouseReleased);
    EXPECT_FALSE(f.mouseHeld);
}

TEST_F(SdlInputTest, FingersHaveSmallIdsAndOnePhasePerFrame) {
    input.handle(finger(SDL_FINGERDOWN, 9001, 0.25f, 0.5f));
    input.handle(finger(SDL_FINGERDOWN, 42, 0.75f, 0.25f));
    InputFrame f = input.nextFrame();
    ASSERT_EQ(f.touches.size(), 2u);
    // SDL's ids 9001 and 42 become 0 and 1, in the order the fingers came down.
    EXPECT_EQ(f.touches[0].fingerId, 0);
    EXPECT_EQ(f.touches[0].phase, TouchPhase::Began);
    // 0.25 * 1280 = 320 across and (1 - 0.5) * 768 = 384 up. The second finger likewise gives 960
    // and (1 - 0.25) * 768 = 576.
    EXPECT_EQ(f.touches[0].position, Vec2(320, 384));
    EXPECT_EQ(f.touches[1].fingerId, 1);
    EXPECT_EQ(f.touches[1].position, Vec2(960, 576));

    input.handle(finger(SDL_FINGERMOTION, 9001, 0.5f, 0.5f));
    f = input.nextFrame();
    EXPECT_EQ(f.touches[0].phase, TouchPhase::Moved);
    // From 0.25 to 0.5 of 1280 pixels is 320. The other finger sent no event and is still listed,
    // as stationary.
    EXPECT_EQ(f.touches[0].deltaPosition, Vec2(320, 0));
    EXPECT_EQ(f.touches[1].phase, TouchPhase::Stationary);
    EXPECT_EQ(f.touches[1].deltaPosition, Vec2(0, 0));

    // The first finger lifts; a new one takes the lowest free id once the old is gone.
    input.handle(finger(SDL_FINGERUP, 9001, 0.5f, 0.5f));
    input.handle(finger(SDL_FINGERDOWN, 7, 0.1f, 0.1f));
    f = input.nextFrame();
    // The lifted finger stays for this one frame to report Ended and keeps id 0 meanwhile, so the
    // new finger gets 2.
    ASSERT_EQ(f.touches.size(), 3u);
    EXPECT_EQ(f.touches[0].phase, TouchPhase::Ended);
    EXPECT_EQ(f.touches[2].fingerId, 2);
    EXPECT_EQ(f.touches[2].phase, TouchPhase::Began);
    input.handle(finger(SDL_FINGERDOWN, 8, 0.2f, 0.2f));
    f = input.nextFrame();
    ASSERT_EQ(f.touches.size(), 3u);
    // Id 0 is free by now and is given out again. The new touch still goes to the end of the list,
    // so a touch's place there is not its id.
    EXPECT_EQ(f.touches[2].fingerId, 0);
}

TEST_F(SdlInputTest, ATapBetweenTwoFramesBeginsThenEnds) {
    input.handle(finger(SDL_FINGERDOWN, 5, 0.5f, 0.5f));
    input.handle(finger(SDL_FINGERUP, 5, 0.5f, 0.5f));
    InputFrame f = input.nextFrame();
    ASSERT_EQ(f.touches.size(), 1u);
    // A touch has one phase per frame, so the lift that has already arrived waits for the next
    // frame. Reporting Ended at once would lose the beginning.
    EXPECT_EQ(f.touches[0].phase, TouchPhase::Began);
    f = input.nextFrame();
    ASSERT_EQ(f.touches.size(), 1u);
    EXPECT_EQ(f.touches[0].phase, TouchPhase::Ended);
    EXPECT_TRUE(input.nextFrame().touches.empty());
}

TEST_F(SdlInputTest, MouseEventsMadeFromATouchAreLeftToTheTouch) {
    input.handle(finger(SDL_FINGERDOWN, 5, 0.5f, 0.5f));
    // SDL can send a mouse event alongside each touch. Counting both would turn one tap into a tap
    // and a click.
    input.handle(mouseButton(true, 320, 192, SDL_TOUCH_MOUSEID));
    const InputFrame f = input.nextFrame();
    EXPECT_FALSE(f.mousePressed);
    EXPECT_EQ(f.touches.size(), 1u);
}

TEST_F(PhoneInputTest, TheMouseIsTheFirstFingerAndNeverTheMouse) {
    input.handle(mouseButton(true, 100, 50));
    InputFrame f = input.nextFrame();
    EXPECT_FALSE(f.mousePressed);
    ASSERT_EQ(f.touches.size(), 1u);
    EXPECT_EQ(f.touches[0].fingerId, 0);
    EXPECT_EQ(f.touches[0].phase, TouchPhase::Began);
    // (100, 50) doubles to (200, 100), and 768 - 100 = 668 from the bottom.
    EXPECT_EQ(f.touches[0].position, Vec2(200, 668));
    input.handle(mouseMotion(110, 50));
    f = input.nextFrame();
    EXPECT_EQ(f.touches[0].phase, TouchPhase::Moved);
    EXPECT_EQ(f.touches[0].position, Vec2(220, 668));
    input.handle(mouseButton(false, 110, 50));
    f = input.nextFrame();
    EXPECT_EQ(f.touches[0].phase, TouchPhase::Ended);
    // The button coming up ends the touch and is not also reported as a mouse release.
    EXPECT_FALSE(f.mouseReleased);
    // Moving the mouse with no button down touches nothing.
    input.handle(mouseMotion(200, 50));
    EXPECT_TRUE(input.nextFrame().touches.empty());
}

TEST(SdlKeyNames, AreSdlsNamesInLowerCase) {
    const std::pair<SDL_Keycode, const char*> names[] = {
        {SDLK_ESCAPE, "escape"}, {SDLK_LEFT, "left"},   {SDLK_RIGHT, "right"},    {SDLK_UP, "up"},
        {SDLK_DOWN, "down"},     {SDLK_SPACE, "space"}, {SDLK_RETURN, "return"},  {SDLK_F11, "f11"},
        {SDLK_a, "a"},           {SDLK_w, "w"},         {SDLK_AC_BACK, "escape"}, // a phone's back key
    };
    for (const auto& [sym, name] : names)
        EXPECT_EQ(SdlInput::keyName(sym), name);
}

// Scenarios and the bindings name keys without SDL at hand; every name they know is SDL's.
TEST(SdlKeyNames, EveryKeyNameKnownWithoutSdlIsSdlsOwn) {
    for (std::string_view name : keyboardKeyNames()) {
        // SDL wants a null-terminated string, which a string_view does not promise, so the name is
        // copied first.
        const SDL_Keycode sym = SDL_GetKeyFromName(std::string(name).c_str());
        ASSERT_NE(sym, SDLK_UNKNOWN) << name;
        // Goes from name to SDL's code and back, so a name that SDL reads but spells differently
        // is caught as well.
        EXPECT_EQ(SdlInput::keyName(sym), engineKeyName(name)) << name;
    }
    for (std::string_view name : gamepadButtonNames()) {
        const SDL_GameControllerButton button =
            SDL_GameControllerGetButtonFromString(std::string(name).c_str());
        ASSERT_NE(button, SDL_CONTROLLER_BUTTON_INVALID) << name;
        // The engine's key for a pad button is SDL's button name with gamepad- in front.
        EXPECT_EQ(Gamepad::buttonKey(button), engineKeyName("gamepad-" + std::string(name))) << name;
    }
}

TEST_F(SdlInputTest, KeysGoDownAndUpOnceEachAndRepeatsAreIgnored) {
    input.handle(key(true, SDLK_SPACE));
    InputFrame f = input.nextFrame();
    EXPECT_EQ(f.keysPressed, std::vector<std::string>{"space"});
    EXPECT_EQ(f.keysHeld, std::vector<std::string>{"space"});
    // The repeat arrives as another key-down, but the key is already held, so it must not count as
    // a second press.
    input.handle(key(true, SDLK_SPACE, true));
    f = input.nextFrame();
    EXPECT_TRUE(f.keysPressed.empty());
    EXPECT_EQ(f.keysHeld, std::vector<std::string>{"space"});
    input.handle(key(false, SDLK_SPACE));
    f = input.nextFrame();
    EXPECT_EQ(f.keysReleased, std::vector<std::string>{"space"});
    EXPECT_TRUE(f.keysHeld.empty());
}

TEST_F(SdlInputTest, LosingTheWindowLetsEverythingGo) {
    input.handle(key(true, SDLK_a));
    input.handle(mouseButton(true, 10, 10));
    input.handle(finger(SDL_FINGERDOWN, 3, 0.5f, 0.5f));
    // Uses up the frame with the presses, so that the next one holds what releaseAll() caused.
    InputFrame f = input.nextFrame();
    input.releaseAll();
    f = input.nextFrame();
    EXPECT_EQ(f.keysReleased, std::vector<std::string>{"a"});
    EXPECT_TRUE(f.keysHeld.empty());
    EXPECT_TRUE(f.mouseReleased);
    ASSERT_EQ(f.touches.size(), 1u);
    // Canceled and not Ended, so the game can tell a touch that was cut off from a finger that was
    // lifted.
    EXPECT_EQ(f.touches[0].phase, TouchPhase::Canceled);
    // A finger that lifts after the focus came back was already let go.
    input.handle(finger(SDL_FINGERUP, 3, 0.5f, 0.5f));
    EXPECT_TRUE(input.nextFrame().touches.empty());
}

TEST_F(SdlInputTest, TheAccelerometerReadsInGravitiesPullingDown) {
    // A phone held upright: SDL reads gravity's push up the screen.
    SDL_Event e{};
    e.type = SDL_SENSORUPDATE;
    // SDL reports metres per second squared. One standard gravity up the y axis becomes -1 after
    // dividing and turning the sign; the other axes stay 0 from e{}.
    e.sensor.data[1] = SDL_STANDARD_GRAVITY;
    input.handle(e);
    const Vec3 a = input.nextFrame().acceleration;
    EXPECT_FLOAT_EQ(a.y, -1.0f);
    EXPECT_FLOAT_EQ(a.x, 0.0f);
}

TEST(SdlUrlOpener, OpensWebAndMailAddressesOnly) {
    // The scheme may be in any case, something must follow it, and a space anywhere rules the
    // address out. Other schemes, and text with no scheme at all, are refused.
    const std::pair<const char*, bool> urls[] = {
        {"https://apps.harlowgames.example/store/apps/developer?id=Harlow+Games", true},
        {"HTTP://example.org/", true},
        {"mailto:feedback@harlowgames.example?subject=Harlow%20Courier", true},
        {"file:///etc/passwd", false},
        {"--help", false},                  // would be an option to the desktop's opener
        {"https://example.org/a b", false}, // a space ends an address
        {"https://", false},
        {"javascript:alert(1)", false},
    };
    for (const auto& [url, openable] : urls)
        EXPECT_EQ(SdlUrlOpener::isOpenable(url), openable) << url;
}

} // namespace
} // namespace engine
