#pragma once

#include "engine/core/Schema.hpp"

#include <cstdint>

namespace engine {

// A sound source at its object. Its state (switched on, playing, pitch, volume) is
// the model; a sound device, when there is one, mirrors it.
class AudioSource : public Component {
    HC_COMPONENT(AudioSource)
public:
    AudioClip clip;          // the sound that play() plays
    float volume = 1.0f;     // 0..1
    float pitch = 1.0f;      // playback speed factor; 1 is the clip's own pitch
    bool loop = false;       // start again at the end
    bool playOnAwake = true; // play when switched on (and when created switched on)
    float spatialBlend = 0.0f; // 0: heard the same everywhere, 1: fades with distance
    float maxDistance = 50.0f; // metres at which a 3D sound has faded out (linear roll-off)
    bool music = false;        // the scene's music: under the player's music volume, carried across scene loads

    // Starts the clip from the beginning (a source that is switched off does not play).
    void play();
    void playDelayed(float seconds);
    // Plays a sound once over whatever plays, without touching the clip.
    void playOneShot(const AudioClip& sound, float volumeScale = 1.0f);
    void stop();
    bool isPlaying() const { return playing_; }
    float time() const { return time_; }

    // Play requests so far; the device restarts its voice when this changes.
    std::uint64_t playCount() const { return playCount_; }
    struct OneShot {
        std::string clip;
        float volume;
        std::uint64_t frame;
    };
    // One-shots requested in the current frame, for the sound device.
    const std::vector<OneShot>& oneShots() const { return oneShots_; }
    std::uint64_t oneShotCount() const { return oneShotCount_; }

    void onEnable() override;
    void onDisable() override;
    void update() override;

private:
    float clipLength() const;
    std::uint64_t frame() const;

    bool playing_ = false;
    float time_ = 0.0f;
    float delay_ = -1.0f;
    std::uint64_t playCount_ = 0;
    std::uint64_t oneShotCount_ = 0;
    std::vector<OneShot> oneShots_;
};

} // namespace engine
