// The scene's sound sources mirrored on a silent device, which keeps the timing of
// what it plays: what starts, stops, and goes with its component.

#include "engine/audio/SoundMirror.hpp"

#include "../core/TestEngine.hpp"
#include "engine/assets/Catalog.hpp"
#include "engine/components/AudioSource.hpp"

#include <gtest/gtest.h>
#include <stdexcept>

namespace engine::audio {
namespace {

// Asks for one-shots from inside a frame, as game code does.
class Honker : public Component {
    // A test sets toPlay and runs a frame. The update counts it down to zero, so every request is
    // made once and later frames ask for nothing. It needs an AudioSource on the same object.
    HC_COMPONENT(Honker)
  public:
    int toPlay = 0;
    std::string clip = "horn";
    void update() override {
        auto* source = gameObject().getComponent<AudioSource>();
        for (; toPlay > 0; --toPlay)
            source->playOneShot(AudioClip{clip}, 0.5f);
    }
};
void Honker::describe(Schema<Honker>&) {}

// Syncs the mirror whenever the engine presents a frame, so a change to a component reaches the
// device only once a frame has run.
class Mirroring : public FramePresenter {
  public:
    explicit Mirroring(SoundMirror& mirror) : mirror_(mirror) {}
    void present(Scene& scene) override { mirror_.sync(scene); }

  private:
    SoundMirror& mirror_;
};

// A sound of the test's own: `seconds` long, a quiet tone.
assets::Sound tone(float seconds) {
    assets::Sound s;
    s.sampleRate = 8000;
    // The length decides the timing: the 0.05 s click is 400 samples, the 1 s engine note 8000.
    s.samples.assign(static_cast<std::size_t>(seconds * 8000.0f), 1000);
    return s;
}

class SoundMirrorTest : public ::testing::Test {
  protected:
    SoundMirrorTest() {
        t.engine.assets().add(assets::Makers<assets::Sound>{{"engine", [] { return tone(1.0f); }},
                                                            {"horn", [] { return tone(0.5f); }},
                                                            {"click", [] { return tone(0.05f); }}});
        t.engine.setPresenter(&presenter);
    }

    // A car with a looping engine note that starts when shown, and a horn for one-shots.
    void loadCar(bool playOnAwake = true) {
        // Each call loads a new scene and points source and honker at its components, so pointers
        // and ids kept from an earlier call belong to the old car.
        t.load([&](Scene& s) {
            GameObject& car = s.createObject("car");
            car.transform().setPosition({4, 0, 2});
            source = &car.addComponent<AudioSource>();
            source->clip.name = "engine";
            source->loop = true;
            source->playOnAwake = playOnAwake;
            honker = &car.addComponent<Honker>();
        });
        // The mirror first sees the source when a frame is presented; without this frame id()
        // would have no voice to give.
        t.frames(1);
    }
    SourceId id() const { return mirror.sourceOf(*source); }

    // Declared in order of dependence, so the engine is destroyed first and the device last.
    AudioDevice device{Output::Silent};
    SoundMirror mirror{device};
    Mirroring presenter{mirror};
    testing::TestEngine t;
    AudioSource* source = nullptr;
    Honker* honker = nullptr;
};

TEST_F(SoundMirrorTest, ASourcePlaysStopsAndRestartsWithItsComponent) {
    loadCar();
    ASSERT_NE(id(), 0u);
    EXPECT_TRUE(device.isPlaying(id()));
    EXPECT_EQ(device.clipLength("engine"), 1.0f);

    source->stop();
    t.frames(1);
    EXPECT_FALSE(device.isPlaying(id()));
    // The counters run on from the load: one start for the car, one stop here, then a second start
    // after play.
    EXPECT_EQ(mirror.counts().stops, 1u);

    source->play();
    t.frames(1);
    EXPECT_TRUE(device.isPlaying(id()));
    EXPECT_EQ(mirror.counts().starts, 2u);
    t.frames(5);
    EXPECT_EQ(mirror.counts().starts, 2u); // a playing source is not started again
}

TEST_F(SoundMirrorTest, ASourceNotPlayedStaysQuietUntilPlayed) {
    loadCar(false);
    EXPECT_FALSE(device.isPlaying(id()));
    source->play();
    t.frames(1);
    EXPECT_TRUE(device.isPlaying(id()));
}

TEST_F(SoundMirrorTest, AClipThatRanOutIsLeftToFinishOnTheDevice) {
    loadCar();
    source->loop = false;
    source->clip.name = "click";
    source->play();
    t.frames(1);
    // Playing the click counts as a new start on top of the engine note's, which shows the device
    // was given the click before the clock runs on.
    ASSERT_GT(mirror.counts().starts, 1u);
    t.seconds(2.0); // the component's clock runs the click out long before the wall clock does
    EXPECT_FALSE(source->isPlaying());
    // Running out is not the same as stop(): the mirror sends no stop, so a short sound is not cut
    // off when frames run faster than real time.
    EXPECT_EQ(mirror.counts().stops, 0u);
}

TEST_F(SoundMirrorTest, SourcesSwitchedOffHiddenOrDestroyedLoseTheirVoice) {
    struct Case {
        const char* what;
        std::function<void(AudioSource&)> remove;
    };
    const Case cases[] = {
        {"switched off", [](AudioSource& s) { s.setEnabled(false); }},
        {"object hidden", [](AudioSource& s) { s.gameObject().setActive(false); }},
        {"object destroyed", [](AudioSource& s) { s.scene().destroy(s.gameObject()); }},
    };
    for (const Case& c : cases) {
        // Each case takes the source away, so each needs a fresh car. The voice id is read before
        // the removal because the component may be gone afterwards.
        loadCar();
        const SourceId voice = id();
        ASSERT_TRUE(device.isPlaying(voice)) << c.what;
        c.remove(*source);
        t.frames(1);
        // The throw means the device source itself was destroyed. A voice that was merely stopped
        // would return false.
        EXPECT_THROW(device.isPlaying(voice), std::invalid_argument) << c.what;
    }
}

TEST_F(SoundMirrorTest, ANewSceneStartsWithNoneOfTheOldVoices) {
    loadCar();
    const SourceId old = id();
    // The same scene again: its components may well sit at the old addresses.
    loadCar();
    // A mirror that knew sources by address alone could take the new car for the old one and keep
    // its voice. The old id must be dead and the new source must have a playing voice.
    EXPECT_THROW(device.isPlaying(old), std::invalid_argument);
    ASSERT_NE(id(), 0u);
    EXPECT_TRUE(device.isPlaying(id()));
}

TEST_F(SoundMirrorTest, OneShotsOfTheFramePlayOnceEach) {
    loadCar();
    honker->toPlay = 2;
    t.frames(1);
    EXPECT_EQ(mirror.counts().oneShots, 2u);
    t.frames(3);
    // The count is a running total, so staying at 2 over three more frames shows that handled
    // requests are not played again.
    EXPECT_EQ(mirror.counts().oneShots, 2u);
    honker->toPlay = 1;
    t.frames(1);
    EXPECT_EQ(mirror.counts().oneShots, 3u);
}

TEST_F(SoundMirrorTest, AnUnknownSoundIsReportedOnceAndPlaysNothing) {
    loadCar();
    honker->clip = "no such sound";
    // Both requests fall in the first frame, yet only one line is logged, and a request that could
    // not be played is not counted as a one-shot.
    honker->toPlay = 2;
    t.frames(2);
    EXPECT_EQ(mirror.counts().oneShots, 0u);
    const auto& lines = t.log.lines();
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "No sound named \"no such sound\" to play"), 1);
}

TEST_F(SoundMirrorTest, TheMasterGainIsTheListenerVolumeAndSilenceWhileSuspended) {
    loadCar();
    t.engine.setListenerVolume(0.25f);
    t.frames(1);
    EXPECT_EQ(device.masterGain(), 0.25f);
    mirror.setSuspended(true);
    // Suspending mutes at once, without waiting for a frame. The frame after it must not bring the
    // listener volume back, although syncing is what normally applies it.
    EXPECT_EQ(device.masterGain(), 0.0f);
    t.frames(1);
    EXPECT_EQ(device.masterGain(), 0.0f);
    mirror.setSuspended(false);
    // After resuming, the check waits for a frame, by which time the engine's listener volume of
    // 0.25 must be back.
    t.frames(1);
    EXPECT_EQ(device.masterGain(), 0.25f);
}

} // namespace
} // namespace engine::audio
