#pragma once

#include "engine/audio/AudioDevice.hpp"
#include "engine/audio/MusicMixer.hpp"

#include <cstdint>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>

namespace engine {
class AudioSource;
class Scene;
} // namespace engine

namespace engine::audio {

// Plays a scene's sound sources on a device. The AudioSource components are the
// model; each active, enabled one gets a device source that follows its clip, pitch,
// volume, loop and place, starts when the component is played (its play count
// moves), stops when it is stopped, and plays the one-shots asked for in the frame.
// The listener is the main camera and the master gain the engine's listener volume.
// Music sources go to the music mixer instead, which carries the tune across scenes.
class SoundMirror {
  public:
    // What the mirror has asked of the device so far, for the log and tests.
    struct Counts {
        std::uint64_t starts = 0;   // clips started
        std::uint64_t stops = 0;    // clips stopped before their end
        std::uint64_t oneShots = 0; // one-shots played
    };

    explicit SoundMirror(AudioDevice& device) : device_(device), music_(device) {}
    ~SoundMirror();
    SoundMirror(const SoundMirror&) = delete;
    SoundMirror& operator=(const SoundMirror&) = delete;

    // Once per drawn frame, after the components have run. A source whose object is
    // to be destroyed at the frame's end stops now, as players' engines do.
    void sync(Scene& scene);
    // Every voice but the music's stops and every device source goes; a new scene does
    // this by itself.
    void forgetSources();
    // A suspended game is silent; the master gain comes back with the next sync.
    void setSuspended(bool suspended);
    // The player's volumes (0..1): music sources play at `music` times their own volume,
    // every other sound at `effects`; the game's own volumes are left as they are.
    void setVolumes(float music, float effects);

    // The device source that mirrors a component, 0 when it has none.
    SourceId sourceOf(const AudioSource& source) const;
    const MusicMixer& music() const { return music_; }
    const Counts& counts() const { return counts_; }

  private:
    struct Mirror {
        SourceId id = 0;
        std::string clip;               // the clip the device source holds
        std::uint64_t playCount = 0;    // the component's play count last seen
        bool playing = false;           // the component played at the last sync
        std::uint64_t oneShotFrame = 0; // frame whose one-shots were played last
        bool seen = false;              // met in this sync
    };

    void follow(const AudioSource& source, Mirror& mirror, std::uint64_t frame, Scene& scene);
    // Loads a catalog sound into the device the first time it is needed.
    bool ensureClip(const std::string& name, Scene& scene);

    AudioDevice& device_;
    MusicMixer music_;
    double lastRealTime_ = -1.0; // the clock's real time at the last sync; -1 before the first
    std::unordered_map<const AudioSource*, Mirror> mirrors_;
    std::set<std::string, std::less<>> missingClips_; // reported once each
    bool suspended_ = false;
    float musicVolume_ = 1.0f;
    float effectsVolume_ = 1.0f;
    Counts counts_;
};

} // namespace engine::audio
