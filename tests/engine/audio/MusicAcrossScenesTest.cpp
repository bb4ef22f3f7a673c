// The scenes' music on a silent device: the tune a scene names carries on across a scene
// load, cross-fades to another tune, fades out where no music plays, and stays under the
// player's music volume alone.

#include "engine/audio/SoundMirror.hpp"

#include "../core/TestEngine.hpp"
#include "engine/assets/Catalog.hpp"
#include "engine/components/AudioSource.hpp"

#include <gtest/gtest.h>

namespace engine::audio {
namespace {

// Hands each presented scene to the mirror, so running frames on the test engine is all a test
// needs to bring the device up to date. It keeps a reference, so the mirror has to outlive it.
class Mirroring : public FramePresenter {
  public:
    explicit Mirroring(SoundMirror& mirror) : mirror_(mirror) {}
    void present(Scene& scene) override { mirror_.sync(scene); }

  private:
    SoundMirror& mirror_;
};

// A constant level is enough, since these tests read gains and voices and never the waveform. At
// 8000 samples a second, 4 s is 32000 samples.
assets::Sound tone(float seconds) {
    assets::Sound s;
    s.sampleRate = 8000;
    s.samples.assign(static_cast<std::size_t>(seconds * 8000.0f), 1000);
    return s;
}

// Waits are written in terms of the mixer's own fade length, so they still fit if it changes. An
// extra 0.1 s carries a test past the end of a fade.
constexpr double kFade = MusicMixer::kCrossFadeSeconds;

class MusicAcrossScenes : public ::testing::Test {
  public:
    MusicAcrossScenes() {
        t.engine.assets().add(assets::Makers<assets::Sound>{{"town", [] { return tone(4.0f); }},
                                                            {"farm", [] { return tone(4.0f); }},
                                                            {"horn", [] { return tone(0.5f); }}});
        t.engine.setPresenter(&presenter);
    }

    // A scene whose music is `tune` (none when empty), with a looping horn as an effect.
    void load(const std::string& tune) {
        // With an empty tune tuneSource is not reset, so use it only after a load that names a
        // tune. The horn is replaced on every load.
        t.load([&, tune](Scene& s) {
            if (!tune.empty()) {
                tuneSource = &s.createObject("Music").addComponent<AudioSource>();
                tuneSource->clip.name = tune;
                tuneSource->loop = true;
                tuneSource->music = true;
                tuneSource->volume = 0.5f;
            }
            horn = &s.createObject("car").addComponent<AudioSource>();
            horn->clip.name = "horn";
            horn->loop = true;
        });
    }
    float gain(SourceId id) const { return device.settings(id).gain; }

    // The order matters: the mirror is built on the device, the presenter on the mirror, and the
    // engine is given the presenter. Members are destroyed in reverse, so the engine goes before
    // what it presents to.
    AudioDevice device{Output::Silent};
    SoundMirror mirror{device};
    Mirroring presenter{mirror};
    testing::TestEngine t;
    AudioSource* tuneSource = nullptr;
    AudioSource* horn = nullptr;
};

TEST_F(MusicAcrossScenes, FadesInAndPlaysOnUnbrokenWhenTheNextSceneNamesTheSameTune) {
    load("town");
    t.frames(1);
    const SourceId tune = mirror.music().current();
    ASSERT_NE(tune, 0u);
    EXPECT_LT(gain(tune), 0.1f); // it has only begun to fade in
    t.seconds(kFade + 0.1);
    EXPECT_FLOAT_EQ(gain(tune), 0.5f);

    load("town");
    t.frames(1);
    // The same id at full gain means the voice was carried over. A restarted tune would have a new
    // voice or be fading in again from near zero.
    EXPECT_EQ(mirror.music().current(), tune);
    EXPECT_TRUE(device.isPlaying(tune));
    EXPECT_FLOAT_EQ(gain(tune), 0.5f);
    EXPECT_EQ(mirror.music().voiceCount(), 1u);
}

TEST_F(MusicAcrossScenes, AnotherTuneCrossFadesOverTheOldOne) {
    load("town");
    t.seconds(kFade + 0.1);
    const SourceId town = mirror.music().current();

    load("farm");
    t.seconds(kFade / 2);
    const SourceId farm = mirror.music().current();
    ASSERT_NE(farm, town);
    EXPECT_EQ(mirror.music().voiceCount(), 2u);
    // Both tunes have a source volume of 0.5, so half way through the fade each should be at 0.5 *
    // 0.5 = 0.25. The tolerance allows for time moving in whole frames.
    EXPECT_NEAR(gain(town), 0.25f, 0.02f); // half way down
    EXPECT_NEAR(gain(farm), 0.25f, 0.02f); // half way up

    t.seconds(kFade / 2 + 0.1);
    EXPECT_EQ(mirror.music().voiceCount(), 1u);
    EXPECT_FLOAT_EQ(gain(farm), 0.5f);
    EXPECT_THROW(device.isPlaying(town), std::invalid_argument); // its device source is gone
}

TEST_F(MusicAcrossScenes, FadesOutWhereNoMusicPlays) {
    // Each case gets the fixture as an argument, so it acts on the scene loaded for that round.
    struct Case {
        const char* what;
        std::function<void(MusicAcrossScenes&)> silence;
    };
    const Case cases[] = {
        {"a scene without music", [](MusicAcrossScenes& f) { f.load(""); }},
        {"the music stopped", [](MusicAcrossScenes& f) { f.tuneSource->stop(); }},
        {"its object hidden", [](MusicAcrossScenes& f) { f.tuneSource->gameObject().setActive(false); }},
    };
    for (const Case& c : cases) {
        // Every round loads the town again and waits out its fade, so it starts from one voice at
        // full level whatever the last case did.
        load("town");
        t.seconds(kFade + 0.1);
        ASSERT_EQ(mirror.music().voiceCount(), 1u) << c.what;
        c.silence(*this);
        t.seconds(kFade / 2);
        EXPECT_EQ(mirror.music().voiceCount(), 1u) << c.what; // still fading
        // The mixer has no current tune as soon as the music is silenced, though the old voice
        // still counts until its fade ends.
        EXPECT_EQ(mirror.music().current(), 0u) << c.what;
        t.seconds(kFade / 2 + 0.1);
        EXPECT_EQ(mirror.music().voiceCount(), 0u) << c.what;
    }
}

TEST_F(MusicAcrossScenes, TheMusicVolumeSilencesTheMusicAlone) {
    load("town");
    mirror.setVolumes(0.0f, 1.0f);
    // Waiting out the fade-in makes sure the zero below comes from the music volume and not from a
    // fade that has barely begun.
    t.seconds(kFade + 0.1);
    EXPECT_FLOAT_EQ(gain(mirror.music().current()), 0.0f);
    EXPECT_FLOAT_EQ(gain(mirror.sourceOf(*horn)), 1.0f);
    EXPECT_EQ(mirror.sourceOf(*tuneSource), 0u); // music is not mirrored as an effect too
}

} // namespace
} // namespace engine::audio
