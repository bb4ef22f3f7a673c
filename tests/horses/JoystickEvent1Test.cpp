/*
 * Drives JoystickEvent1 with joystick events raised by hand and checks the horse's clip and the
 * hoof sound. A move can act at once, by choosing a clip and switching the sound on, and it also
 * sets audiochk, which the next frame uses up to switch the sound on. Letting go undoes both. The
 * tests therefore look at the state right after an event and again after a frame.
 */
#include "horses/JoystickEvent1.hpp"

#include "HorseWorld.hpp"
#include "engine/components/AnimationPlayer.hpp"
#include "engine/components/AudioSource.hpp"
#include "engine/toolkits/JoystickEvents.hpp"

#include <gtest/gtest.h>

namespace game::horsetest {
namespace {

constexpr const char* kWalking = "Move_Turn_Joystick";

struct JoystickEvent1Test : ::testing::Test {
    HorseWorld w;
    JoystickEvent1* clips = nullptr;
    engine::AudioSource* hooves = nullptr;
    engine::AnimationPlayer* horse = nullptr;

    // Loads a new scene and points all three members at its components, so a test may call it
    // again for a fresh start. Pointers kept from before the call must not be used.
    void SetUp() override {
        w.load(
            [&](engine::Scene& s) {
                engine::GameObject& camera = mainCamera(s);
                engine::GameObject& horse2 = object(s, "Horse 2");
                horse = &add<engine::AnimationPlayer>(horse2);
                horse->clips = {"Idle", "Tarsus", "Trot"};
                clips = &add<JoystickEvent1>(camera);
                clips->person = &horse2;
                clips->audiochk = true; // a scene value; creation clears it
                hooves = &add<engine::AudioSource>(camera);
                hooves->clip = engine::AudioClip{"hooves"};
                hooves->loop = true;
            },
            13);
    }
    void move(const char* name, float x, float y) {
        engine::JoystickEvents::of(w.scene()).raiseMove({name, x, y});
    }
    void moveEnd(const char* name) { engine::JoystickEvents::of(w.scene()).raiseMoveEnd({name, 0, 0}); }
    // Gives the clip last asked for, which is empty until the first request.
    const std::string& clip() const { return horse->lastRequested(); }
};

TEST_F(JoystickEvent1Test, CreationSwitchesTheHoofSoundOffAndClearsTheCheck) {
    EXPECT_FALSE(hooves->enabled());
    EXPECT_FALSE(clips->audiochk);
}

// The size of y decides, not its sign: 0.49 still gives "Tarsus", 0.5 gives "Trot", and exactly 0
// requests no clip.
struct GaitCase {
    float y;
    const char* clip; // cross-faded to at once
    bool soundAtOnce; // switched on by the event itself
};

// The forward axis picks the gait; the sideways axis plays no part.
const GaitCase kGaits[] = {
    {0.3f, "Tarsus", true}, {-0.3f, "Tarsus", true}, {0.49f, "Tarsus", true}, {0.01f, "Tarsus", true},
    {0.5f, "Trot", true},   {-0.5f, "Trot", true},   {1.0f, "Trot", true},    {-1.0f, "Trot", true},
    {0.0f, "", false}, // straight sideways: no clip now, the sound comes with the next frame
};

TEST_F(JoystickEvent1Test, TheForwardAxisPicksTheGaitAndSwitchesTheSoundOn) {
    for (const GaitCase& c : kGaits) {
        SCOPED_TRACE(c.y);
        // Reloading keeps the previous case's clip and sound from leaking in; the y = 0 case
        // relies on it, as it expects no clip at all.
        SetUp();
        move(kWalking, 0.8f, c.y);
        EXPECT_EQ(clip(), c.clip);
        EXPECT_EQ(hooves->enabled(), c.soundAtOnce);
        EXPECT_TRUE(clips->audiochk);
        w.frames(1);
        EXPECT_TRUE(hooves->enabled()) << "the check switches the sound on in the next frame";
        EXPECT_FALSE(clips->audiochk);
    }
}

TEST_F(JoystickEvent1Test, ASidewaysPushLeavesTheRunningClipAndBringsTheSoundInTheNextFrame) {
    // This move and release leave "Idle" as the running clip and the sound off, so the sideways
    // push has something to leave unchanged.
    move(kWalking, 0, 0.7f);
    moveEnd(kWalking);
    EXPECT_EQ(clip(), "Idle");
    move(kWalking, 1.0f, 0.0f);
    EXPECT_EQ(clip(), "Idle");
    EXPECT_FALSE(hooves->enabled());
    w.frames(1);
    EXPECT_TRUE(hooves->enabled());
    EXPECT_TRUE(hooves->isPlaying()) << "the looping hoof sound plays when switched on";
}

TEST_F(JoystickEvent1Test, LettingGoStandsTheHorseAndSilencesItEvenAfterAMoveInTheSameFrame) {
    move(kWalking, 0, 1.0f);
    // The sideways move leaves audiochk set. The release has to clear it as well as stop the
    // sound, or the next frame would switch the sound back on.
    move(kWalking, 1.0f, 0.0f);
    moveEnd(kWalking);
    EXPECT_EQ(clip(), "Idle");
    EXPECT_FALSE(hooves->enabled());
    EXPECT_FALSE(clips->audiochk);
    w.frames(2);
    EXPECT_FALSE(hooves->enabled());
}

TEST_F(JoystickEvent1Test, OtherJoysticksAreIgnored) {
    move("Camera_Joystick", 0, 1.0f);
    // This name differs from the walking joystick's only in case, so the comparison must be exact.
    moveEnd("move_turn_joystick");
    EXPECT_EQ(clip(), "");
    EXPECT_FALSE(clips->audiochk);
    w.frames(1);
    EXPECT_FALSE(hooves->enabled());
}

TEST_F(JoystickEvent1Test, WhileDisabledItHearsNothing) {
    clips->setEnabled(false);
    move(kWalking, 0, 1.0f);
    moveEnd(kWalking);
    EXPECT_EQ(clip(), "");
    EXPECT_FALSE(clips->audiochk);
    // Enabling it again is enough for events to arrive, with no reload needed.
    clips->setEnabled(true);
    move(kWalking, 0, 0.2f);
    EXPECT_EQ(clip(), "Tarsus");
}

TEST_F(JoystickEvent1Test, DestroyedItStopsListening) {
    w.scene().destroy(w.find("Main Camera"));
    // The frame lets the destruction finish before the event is raised. From then on clips and
    // hooves must not be used, but horse sits on "Horse 2" and survives, so clip() still works.
    w.frames(1);
    move(kWalking, 0, 1.0f);
    EXPECT_EQ(clip(), "");
}

} // namespace
} // namespace game::horsetest
