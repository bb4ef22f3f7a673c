/*
 * Checks animation and sound components by their own state as engine time moves on, with no sound
 * device in the tests. Clips and sounds are added to the engine's catalog first, then a scene is
 * loaded whose components name them. Time is advanced in frames, so several seconds of playing
 * need no real waiting.
 */
#include "../core/TestEngine.hpp"
#include "engine/assets/Catalog.hpp"
#include "engine/components/AnimationPlayer.hpp"
#include "engine/components/AudioSource.hpp"

#include <gtest/gtest.h>

namespace engine {
namespace {

// The test's own clips on a leg: a one-second stride, and standing still.
void addLegClips(assets::Catalog& catalog) {
    // Returns a maker for the catalog to call later, so the name and keys are captured by value.
    // The path hips/legL has to match the objects the test builds under the player.
    const auto leg = [](const char* name, std::vector<assets::Keyframe> keys) {
        return [name, keys] {
            return assets::Clip{name, 1.0f, true, {{"hips/legL", assets::Property::EulerRotation, keys}}};
        };
    };
    catalog.add(assets::Makers<assets::Clip>{
        {"walk", leg("walk", {{0.0f, {0, 0, 0}}, {0.5f, {40, 0, 0}}, {1.0f, {0, 0, 0}}})},
        {"idle", leg("idle", {{0.0f, {0, 0, 0}}})}});
}

// The test's own sounds: a horn of 0.7 s and a looping engine note.
void addSounds(assets::Catalog& catalog) {
    // Each sound is a maker holding its length by value. At 8000 samples a second the horn's 0.7 s
    // is 5600 samples.
    const auto tone = [](float seconds) {
        return [seconds] {
            assets::Sound s;
            s.sampleRate = 8000;
            s.samples.assign(static_cast<std::size_t>(seconds * 8000.0f), 1000);
            return s;
        };
    };
    catalog.add(assets::Makers<assets::Sound>{{"horn", tone(0.7f)}, {"engine", tone(1.0f)}});
}

TEST(AnimationPlayerTest, CrossFadeBlendsIntoTheClipAndRemembersWhatWasAsked) {
    testing::TestEngine t;
    addLegClips(t.engine.assets());
    AnimationPlayer* player = nullptr;
    t.load([&](Scene& s) {
        GameObject& boy = s.createObject("boy");
        GameObject& hips = s.createObject("hips", &boy);
        s.createObject("legL", &hips);
        player = &static_cast<AnimationPlayer&>(boy.attachUnstarted(std::make_unique<AnimationPlayer>()));
        player->clips = {"walk", "idle"};
    });
    t.frames(1);
    EXPECT_TRUE(player->play("walk"));
    // A quarter second lies between the keys at 0 and 0.5 s, so the leg is part way to 40 degrees
    // and differs from the idle pose the fade leads to.
    t.seconds(0.25);
    Transform* leg = player->transform().find("hips/legL");
    const Quat midStride = leg->localRotation();
    EXPECT_TRUE(player->crossFade("idle"));
    EXPECT_EQ(player->lastRequested(), "idle");
    t.frames(1);
    EXPECT_NE(leg->localRotation(), midStride) << "the fade moves away from the walking pose";
    // Long enough for the default fade to finish, after which only the new clip counts as playing.
    t.seconds(0.5);
    EXPECT_TRUE(player->isPlaying("idle"));
    EXPECT_FALSE(player->isPlaying("walk"));

    // A refused request is still remembered by lastRequested, while current stays on the clip that
    // is really playing. Callers can tell the two apart.
    EXPECT_FALSE(player->crossFade("death")) << "a clip the player does not hold is not played";
    EXPECT_EQ(player->lastRequested(), "death");
    EXPECT_EQ(player->current(), "idle");
    EXPECT_EQ(t.log.lines().back(), "The animation clip \"death\" is not held by boy");
    EXPECT_FLOAT_EQ(player->clipLength("walk"), 1.0f);
    EXPECT_FLOAT_EQ(player->clipLength("death"), 0.0f);
}

TEST(AudioSourceTest, SwitchingOnPlaysAndAOneShotClipEndsByItself) {
    testing::TestEngine t;
    addSounds(t.engine.assets());
    AudioSource* source = nullptr;
    t.load([&](Scene& s) {
        GameObject& o = s.createObject("speaker");
        source = &static_cast<AudioSource&>(o.attachUnstarted(std::make_unique<AudioSource>()));
        source->clip = {"horn"}; // 0.7 s
        // Switched off while still unstarted, so loading the scene does not set the horn going.
        source->setEnabled(false);
    });
    t.frames(1);
    source->play();
    EXPECT_FALSE(source->isPlaying()) << "a source that is switched off does not play";
    source->setEnabled(true);
    EXPECT_TRUE(source->isPlaying()) << "plays when switched on";
    t.seconds(0.5);
    EXPECT_TRUE(source->isPlaying());
    // That makes 0.8 s in all, past the horn's 0.7 s, while the check at 0.5 s was still inside
    // it. Looped, the same clip plays on after 2 s.
    t.seconds(0.3);
    EXPECT_FALSE(source->isPlaying());
    source->loop = true;
    source->play();
    t.seconds(2.0);
    EXPECT_TRUE(source->isPlaying());
    source->setEnabled(false);
    EXPECT_FALSE(source->isPlaying());
}

TEST(AudioSourceTest, PlayDelayedWaitsRealTimeEvenWithTheClockStopped) {
    testing::TestEngine t;
    addSounds(t.engine.assets());
    AudioSource* source = nullptr;
    t.load([&](Scene& s) {
        source = &s.createObject("engine").addComponent<AudioSource>();
        source->clip = {"engine"};
        source->loop = true;
    });
    // Clears any playing begun by the load, so only the delayed play can make the source sound.
    source->stop();
    source->playDelayed(2.0f);
    // With scaled time at zero only real time can use up the 2 s delay: 1.9 s is too early, and
    // 2.1 s is past it.
    t.engine.clock().setTimeScale(0.0f);
    t.seconds(1.9);
    EXPECT_FALSE(source->isPlaying());
    t.seconds(0.2);
    EXPECT_TRUE(source->isPlaying());
}

} // namespace
} // namespace engine
