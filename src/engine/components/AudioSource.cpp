/*
 * Keeps the playing state of a sound as plain data, without touching a device. play, stop and
 * playOneShot change flags, counters and the one-shot list, while update counts down a delayed
 * start or advances the clip's time until it wraps or ends. Switching the component off stops it
 * and cancels a pending delay.
 */
#include "engine/components/AudioSource.hpp"

#include "engine/assets/Catalog.hpp"
#include "engine/core/Engine.hpp"

#include <algorithm>
#include <cmath>

namespace engine {

void AudioSource::describe(Schema<AudioSource>& s) {
    s.field("clip", &AudioSource::clip)
        .field("volume", &AudioSource::volume)
        .field("pitch", &AudioSource::pitch)
        .field("loop", &AudioSource::loop)
        .field("playOnAwake", &AudioSource::playOnAwake)
        .field("spatialBlend", &AudioSource::spatialBlend)
        .field("maxDistance", &AudioSource::maxDistance)
        .field("music", &AudioSource::music)
        .operation("play", &AudioSource::play)
        .operation("stop", &AudioSource::stop);
}

float AudioSource::clipLength() const {
    const assets::Sound* s = clip.empty() ? nullptr : engine().assets().sound(clip.name);
    return s ? s->length() : 0.0f;
}

std::uint64_t AudioSource::frame() const { return engine().clock().frameCount(); }

void AudioSource::play() {
    // Any pending delayed start is dropped, even when the checks below refuse to play.
    delay_ = -1.0f;
    if (!isActiveAndEnabled() || clip.empty()) return;
    playing_ = true;
    time_ = 0.0f;
    ++playCount_;
}

void AudioSource::playDelayed(float seconds) {
    if (!isActiveAndEnabled()) return;
    delay_ = seconds;
}

void AudioSource::playOneShot(const AudioClip& sound, float volumeScale) {
    if (!isActiveAndEnabled() || sound.empty()) return;
    const std::uint64_t now = frame();
    // Shots of earlier frames are cleared only when a new one arrives, so readers must compare the
    // frame stored with each shot.
    std::erase_if(oneShots_, [now](const OneShot& o) { return o.frame != now; });
    // The source's volume is multiplied in now; later changes to it don't reach this shot.
    oneShots_.push_back({sound.name, volume * volumeScale, now});
    ++oneShotCount_;
}

void AudioSource::stop() {
    playing_ = false;
    delay_ = -1.0f;
}

void AudioSource::onEnable() {
    if (playOnAwake) play();
}

void AudioSource::onDisable() { stop(); }

void AudioSource::update() {
    // Sound runs on real time: a stopped game clock does not stop it.
    const float dt = engine().clock().unscaledDeltaTime();
    if (delay_ >= 0.0f) {
        delay_ -= dt;
        // play resets the delay to -1, so this fires once; the clip's time starts moving with the
        // next update.
        if (delay_ <= 0.0f) play();
        return;
    }
    if (!playing_) return;
    time_ += dt * std::max(pitch, 0.0f);
    const float length = clipLength();
    if (time_ < length) return;
    // The overshoot is kept: 2.1 s into a 2 s loop continues at 0.1 s. A clip of length 0 ends
    // even when looping.
    if (loop && length > 0.0f) time_ = std::fmod(time_, length);
    else playing_ = false;
}

} // namespace engine
