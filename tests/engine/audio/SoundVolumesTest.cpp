// The player's music and effects volumes on top of the game's own source volumes.

#include "engine/audio/SoundMirror.hpp"

#include "../core/TestEngine.hpp"
#include "engine/assets/Catalog.hpp"
#include "engine/components/AudioSource.hpp"

#include <gtest/gtest.h>

namespace engine::audio {
namespace {

class Mirroring : public FramePresenter {
  public:
    explicit Mirroring(SoundMirror& mirror) : mirror_(mirror) {}
    void present(Scene& scene) override { mirror_.sync(scene); }

  private:
    SoundMirror& mirror_;
};

struct VolumeRow {
    const char* name;
    const char* clip;
    bool isMusic;       // a music source, else an effect
    float sourceVolume; // the game's own volume of the source
    float music;        // the player's volumes
    float effects;
    float gain;         // what the device plays it at
};

const VolumeRow kRows[] = {
    {"music_at_the_music_volume", "music", true, 0.8f, 0.5f, 1.0f, 0.4f},
    {"an_effect_at_the_effects_volume", "engine", false, 1.0f, 0.5f, 0.25f, 0.25f},
    {"effects_silenced_leave_music", "music", true, 1.0f, 0.7f, 0.0f, 0.7f},
    {"music_silenced_leave_effects", "horn", false, 0.6f, 0.0f, 1.0f, 0.6f},
    {"out_of_range_is_held_to_full", "horn", false, 1.0f, 1.0f, 3.0f, 1.0f},
    {"a_music_clip_as_an_effect", "music", false, 1.0f, 0.0f, 0.5f, 0.5f}, // the source says, not the clip
};

class SoundVolumes : public ::testing::TestWithParam<VolumeRow> {};

TEST_P(SoundVolumes, MultiplyTheSourcesOwnVolumeByItsKind) {
    const VolumeRow& row = GetParam();
    AudioDevice device{Output::Silent};
    SoundMirror mirror{device};
    Mirroring presenter{mirror};
    engine::testing::TestEngine t;
    t.engine.setPresenter(&presenter);
    t.engine.assets().add(assets::Makers<assets::Sound>{{row.clip, [] {
        assets::Sound quiet;
        quiet.sampleRate = 8000;
        quiet.samples.assign(8000, 1000);
        return quiet;
    }}});
    AudioSource* source = nullptr;
    t.load([&](Scene& s) {
        source = &s.createObject("speaker").addComponent<AudioSource>();
        source->clip.name = row.clip;
        source->volume = row.sourceVolume;
        source->loop = true;
        source->music = row.isMusic;
    });
    mirror.setVolumes(row.music, row.effects);
    t.seconds(MusicMixer::kCrossFadeSeconds + 0.1); // music is at full level once it has faded in
    const SourceId played = row.isMusic ? mirror.music().current() : mirror.sourceOf(*source);
    ASSERT_NE(played, 0u);
    EXPECT_FLOAT_EQ(device.settings(played).gain, row.gain);
    EXPECT_FLOAT_EQ(source->volume, row.sourceVolume); // the game's state stays as the game set it
}

INSTANTIATE_TEST_SUITE_P(Rows, SoundVolumes, ::testing::ValuesIn(kRows),
                         [](const auto& row) { return std::string(row.param.name); });

} // namespace
} // namespace engine::audio
