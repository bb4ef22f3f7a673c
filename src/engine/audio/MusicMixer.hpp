#pragma once

#include "engine/audio/AudioDevice.hpp"

#include <functional>
#include <string>
#include <vector>

namespace engine {
class AudioSource;
}

namespace engine::audio {

// The music of the scenes, carried across scene loads: the scene's first playing
// music source (an AudioSource marked `music`) names the tune. Another tune fades in
// over the one before, the same tune plays on without a break when the next scene
// names it too, and a scene without music fades it out. Music is heard everywhere
// alike, under the player's music volume and the listener's master gain.
class MusicMixer {
  public:
    static constexpr float kCrossFadeSeconds = 2.0f; // from silence to full level, and back

    // Loads a clip into the device when it is first needed; false when there is no such sound.
    using ClipLoader = std::function<bool(const std::string& clip)>;

    explicit MusicMixer(AudioDevice& device) : device_(device) {}
    ~MusicMixer();
    MusicMixer(const MusicMixer&) = delete;
    MusicMixer& operator=(const MusicMixer&) = delete;

    // Once per drawn frame: `source` is the scene's music (nullptr for none), `seconds`
    // the real time since the last call, `volume` the player's music volume (0..1).
    void sync(const AudioSource* source, float seconds, float volume, const ClipLoader& load);

    // The device source of the tune being faded in or played, 0 when there is none.
    SourceId current() const;
    // Device sources that still sound: the current tune and those fading out.
    std::size_t voiceCount() const { return voices_.size(); }

  private:
    struct Voice {
        SourceId id = 0;
        std::string clip;
        float level = 0.0f;      // 0..1 along the fade
        float volume = 1.0f;     // the source's own volume when it was last the scene's
        float pitch = 1.0f;      // the source's pitch then
        bool current = false;    // fading in or playing; the others fade out
    };

    void start(const AudioSource& source, const ClipLoader& load);

    AudioDevice& device_;
    std::vector<Voice> voices_;
};

} // namespace engine::audio
