#pragma once

// Sound output on OpenAL Soft. Without a usable device the same object runs
// silent: every call still succeeds and sources still start, loop and end on
// time, so the game behaves the same with or without a sound card.

#include <chrono>
#include <cstdint>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine::audio {

enum class Output {
    Default, // the system's default device, silent when there is none
    Silent,  // never opens a device
};

struct SourceSettings {
    glm::vec3 position{0.0f};   // world position (m)
    float pitch = 1.0f;         // playback speed; 2 is an octave up
    float gain = 1.0f;          // volume 0..1 before the listener's master gain
    bool loop = false;          // start again at the end
    bool spatial = true;        // false: heard at the listener with no roll-off (UI sounds)
    float minDistance = 1.0f;   // full volume up to this distance (m)
    float maxDistance = 500.0f; // silent from this distance; linear in between (m)
};

using SourceId = std::uint32_t; // 0 is never a source

// OpenAL keeps one current context per process, so keep one device at a time.
class AudioDevice {
  public:
    explicit AudioDevice(Output output = Output::Default);
    ~AudioDevice();
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;

    bool isSilent() const { return context_ == nullptr; }
    // The device's name, or why the output is silent; for the log.
    const std::string& status() const { return status_; }

    // Mono 16-bit samples. A name loaded before keeps its first samples.
    void loadClip(const std::string& name, std::span<const std::int16_t> samples, int sampleRate);
    // Seconds at pitch 1, or nothing for an unknown name.
    std::optional<float> clipLength(std::string_view name) const;

    SourceId createSource();
    // Stops everything the source plays, one-shots included.
    void destroySource(SourceId id);
    // Stops the source; false (and no clip) when the name is unknown.
    bool setClip(SourceId id, std::string_view clip);
    void update(SourceId id, const SourceSettings& settings);
    // What the source was last given, for tests and the log.
    const SourceSettings& settings(SourceId id) const { return source(id).settings; }
    // From the start of the source's clip; nothing without a clip.
    void play(SourceId id);
    // Stops the source's clip and its one-shots.
    void stop(SourceId id);
    // Whether the source's own clip plays; one-shots do not count.
    bool isPlaying(SourceId id) const;
    // Plays a clip once from the source's place over whatever the source plays.
    bool playOneShot(SourceId id, std::string_view clip, float volumeScale = 1.0f);

    // The listener hears along its +Z with +Y up and +X to its right.
    void setListener(const glm::vec3& position, const glm::quat& rotation);
    // 0 mutes everything, 1 is full volume.
    void setMasterGain(float gain);
    float masterGain() const { return masterGain_; }

  private:
    using Clock = std::chrono::steady_clock;
    struct Clip {
        unsigned buffer = 0; // 0 when silent
        float seconds = 0.0f;
    };
    // A playing sound. Silent output keeps only the timing.
    struct Voice {
        unsigned source = 0; // 0 when silent
        const Clip* clip = nullptr;
        bool loop = false;
        float pitch = 1.0f;
        float gainScale = 1.0f; // a one-shot's volume scale
        Clock::time_point started{};
    };
    struct Source {
        Voice voice;
        const Clip* clip = nullptr;
        SourceSettings settings;
        std::vector<Voice> oneShots;
    };

    Source& source(SourceId id);
    const Source& source(SourceId id) const;
    bool voicePlaying(const Voice& voice) const;
    void applySettings(unsigned alSource, const SourceSettings& settings, float gainScale) const;
    void startVoice(Voice& voice, const Clip& clip, const SourceSettings& settings, float gainScale);
    void stopVoice(Voice& voice);

    void* device_ = nullptr;
    void* context_ = nullptr;
    std::string status_;
    float masterGain_ = 1.0f;
    std::map<std::string, Clip, std::less<>> clips_;
    std::map<SourceId, Source> sources_;
    SourceId nextId_ = 1;
};

} // namespace engine::audio
