/*
 * Turns the tune wanted right now into a small set of looping device sources whose levels rise or
 * fall with time. Each sync first demotes the voices whose clip is no longer wanted, then has
 * start revive or create the wanted one, moves the levels, destroys what has gone silent and
 * pushes the rest to the device. That order keeps at most one voice current and at most one voice
 * per clip.
 */
#include "engine/audio/MusicMixer.hpp"

#include "engine/components/AudioSource.hpp"

#include <algorithm>

namespace engine::audio {

MusicMixer::~MusicMixer() {
    for (const Voice& voice : voices_)
        device_.destroySource(voice.id);
}

SourceId MusicMixer::current() const {
    const auto it = std::find_if(voices_.begin(), voices_.end(), [](const Voice& v) { return v.current; });
    return it == voices_.end() ? 0 : it->id;
}

void MusicMixer::start(const AudioSource& source, const ClipLoader& load) {
    // A tune that was fading out comes back from where its fade has got to.
    const auto again = std::find_if(voices_.begin(), voices_.end(),
                                    [&](const Voice& v) { return v.clip == source.clip.name; });
    if (again != voices_.end()) {
        again->current = true;
        return;
    }
    // Loading comes before createSource, so a failed load leaves no voice behind and the next sync
    // tries again.
    if (!load(source.clip.name)) return;
    Voice voice;
    voice.id = device_.createSource();
    voice.clip = source.clip.name;
    voice.current = true;
    device_.setClip(voice.id, voice.clip);
    voices_.push_back(voice);
}

void MusicMixer::sync(const AudioSource* source, float seconds, float volume, const ClipLoader& load) {
    const std::string wanted = source && source->isPlaying() ? source->clip.name : std::string();
    for (Voice& voice : voices_)
        if (voice.current && voice.clip != wanted) voice.current = false;
    if (!wanted.empty() && current() == 0) start(*source, load);

    // A frame of 0.5 s moves a level by 0.25, so a full fade takes four of them; negative time
    // counts as none.
    const float step = std::max(seconds, 0.0f) / kCrossFadeSeconds;
    for (Voice& voice : voices_) {
        // A current voice implies a non-null source, because its clip equals the non-empty wanted
        // name. Voices fading out keep their last volume and pitch, as their source may be gone.
        if (voice.current) {
            voice.volume = std::clamp(source->volume, 0.0f, 1.0f);
            voice.pitch = source->pitch;
        }
        voice.level = std::clamp(voice.level + (voice.current ? step : -step), 0.0f, 1.0f);
    }
    std::erase_if(voices_, [this](const Voice& voice) {
        if (voice.current || voice.level > 0.0f) return false;
        device_.destroySource(voice.id);
        return true;
    });

    for (const Voice& voice : voices_) {
        SourceSettings settings;
        settings.pitch = voice.pitch;
        settings.gain = voice.volume * std::clamp(volume, 0.0f, 1.0f) * voice.level;
        settings.loop = true;
        settings.spatial = false;
        device_.update(voice.id, settings);
        if (!device_.isPlaying(voice.id)) device_.play(voice.id);
    }
}

} // namespace engine::audio
