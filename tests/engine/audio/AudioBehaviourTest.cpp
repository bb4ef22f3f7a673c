/*
 * Runs one set of promises against an AudioDevice opened with the Output each test parameter
 * gives. A test loads generated tones under names, creates sources, then checks what the device
 * reports as playing. Playback runs against the wall clock here, so the tests really sleep and
 * keep their clips short. The suite is only defined here; it runs for the outputs a test binary
 * instantiates it with.
 */
#include "AudioBehaviour.hpp"

#include <chrono>
#include <cmath>
#include <thread>
#include <vector>

namespace engine::audio {
namespace {

constexpr int kRate = 22050;

// The sample count is length times rate, so 0.1 s gives 2205 samples. Steps of 0.12 radians make a
// tone of about 421 Hz, and the peak of 8000 stays well inside 16 bits.
std::vector<std::int16_t> tone(float seconds) {
    std::vector<std::int16_t> samples(static_cast<std::size_t>(seconds * kRate));
    for (std::size_t i = 0; i < samples.size(); ++i) {
        samples[i] = static_cast<std::int16_t>(8000.0 * std::sin(static_cast<double>(i) * 0.12));
    }
    return samples;
}

// Seconds until the source stops, or a negative number if it plays on past `limit`.
float secondsUntilStopped(const AudioDevice& device, SourceId id, float limit) {
    const auto start = std::chrono::steady_clock::now();
    for (;;) {
        const std::chrono::duration<float> elapsed = std::chrono::steady_clock::now() - start;
        if (!device.isPlaying(id)) return elapsed.count();
        // A source that never stops comes back as -1, which also fails the caller's lower bound,
        // so one check catches both an early end and no end.
        if (elapsed.count() > limit) return -1.0f;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}

TEST_P(AudioBehaviour, ALoopingClipPlaysUntilStoppedAndOneShotsDoNotCount) {
    AudioDevice device(GetParam());
    device.loadClip("engine", tone(0.1f), kRate);
    device.loadClip("horn", tone(0.5f), kRate);
    const SourceId car = device.createSource();
    ASSERT_TRUE(device.setClip(car, "engine"));
    device.update(car, {{1, 0, 4}, 1.2f, 1.0f, true, true, 1.0f, 50.0f});
    EXPECT_FALSE(device.isPlaying(car)) << "nothing plays before play";
    device.play(car);
    EXPECT_TRUE(device.playOneShot(car, "horn", 0.5f));
    // The 0.5 s horn still has about 0.2 s left after this wait, so the false after stop also
    // shows that a running one-shot does not count as the source playing.
    std::this_thread::sleep_for(std::chrono::milliseconds(300)); // three loops of the engine clip
    EXPECT_TRUE(device.isPlaying(car));
    device.stop(car);
    EXPECT_FALSE(device.isPlaying(car));

    const SourceId ui = device.createSource();
    EXPECT_TRUE(device.playOneShot(ui, "horn"));
    EXPECT_FALSE(device.isPlaying(ui)) << "a one-shot is not the source's own clip";
}

TEST_P(AudioBehaviour, AClipThatDoesNotLoopEndsAfterItsLength) {
    AudioDevice device(GetParam());
    device.loadClip("click", tone(0.3f), kRate);
    const SourceId id = device.createSource();
    ASSERT_TRUE(device.setClip(id, "click"));
    device.play(id);
    EXPECT_TRUE(device.isPlaying(id));
    const float stoppedAfter = secondsUntilStopped(device, id, 3.0f);
    // The bound is below 0.3 s because timing begins just after play, so the measured time can
    // come out a little short.
    EXPECT_GT(stoppedAfter, 0.2f) << "ended before its 0.3 s";
    device.play(id);
    EXPECT_TRUE(device.isPlaying(id)) << "play starts it again from the start";
}

TEST_P(AudioBehaviour, UnknownClipsAndSourcesAreReportedNotPlayed) {
    AudioDevice device(GetParam());
    const SourceId id = device.createSource();
    EXPECT_FALSE(device.setClip(id, "no such clip"));
    device.play(id);
    EXPECT_FALSE(device.isPlaying(id));
    EXPECT_FALSE(device.playOneShot(id, "no such clip"));

    device.destroySource(id);
    // Caught by hand because the message matters too: it must name the source by its id.
    try {
        device.play(id);
        FAIL() << "a destroyed source must not be usable";
    } catch (const std::invalid_argument& e) {
        EXPECT_NE(std::string(e.what()).find("source " + std::to_string(id)), std::string::npos) << e.what();
    }
    EXPECT_THROW(device.loadClip("bad", tone(0.1f), 0), std::invalid_argument);
}

TEST_P(AudioBehaviour, ClipsAreCachedByName) {
    AudioDevice device(GetParam());
    device.loadClip("typing", tone(0.5f), kRate);
    // A second load under a known name is ignored, so the length stays at 0.5 s and does not
    // become 2 s.
    device.loadClip("typing", tone(2.0f), kRate);
    ASSERT_TRUE(device.clipLength("typing").has_value());
    EXPECT_NEAR(*device.clipLength("typing"), 0.5f, 1e-3f) << "the first samples stay";
    EXPECT_FALSE(device.clipLength("hoof").has_value());
}

TEST_P(AudioBehaviour, MasterGainMutesAndNeverGoesNegative) {
    AudioDevice device(GetParam());
    device.setListener({3, 1, 2}, glm::angleAxis(glm::radians(30.0f), glm::vec3(0, 1, 0)));
    device.setMasterGain(0.0f);
    EXPECT_EQ(device.masterGain(), 0.0f);
    device.setMasterGain(-2.0f);
    EXPECT_EQ(device.masterGain(), 0.0f);
    device.setMasterGain(1.0f);
    EXPECT_EQ(device.masterGain(), 1.0f);
}

} // namespace
} // namespace engine::audio
