/*
 * Plays named clips through OpenAL and falls back to a steady clock where there is no device,
 * voice or buffer. Clips are loaded once into a map; each source has a voice for its own clip and
 * a list of one-shot voices, and all of them start through startVoice. Voices and sources point
 * straight into the clip map, which works because entries are not removed or replaced while the
 * device lives. Settings given to update are stored, so later starts use them as well.
 */
#include "engine/audio/AudioDevice.hpp"

#include "engine/audio/AlSpace.hpp"

#include <AL/al.h>
#include <AL/alc.h>
#include <algorithm>
#include <stdexcept>

namespace engine::audio {
namespace {

// OpenAL rejects a pitch of 0, which the game reaches when it winds a note down.
constexpr float kLowestPitch = 1e-3f;

// The first alGetError throws away any older error, so the second one speaks for alGenSources
// alone. Callers treat 0 as a voice without OpenAL behind it.
ALuint newAlSource() {
    alGetError();
    ALuint id = 0;
    alGenSources(1, &id);
    return alGetError() == AL_NO_ERROR ? id : 0; // out of voices: this one stays silent
}

} // namespace

// Each early return leaves context_ null, which is what isSilent tests; both handles are stored
// only once the context is current.
AudioDevice::AudioDevice(Output output) {
    if (output == Output::Silent) {
        status_ = "silent: sound output switched off";
        return;
    }
    ALCdevice* device = alcOpenDevice(nullptr);
    if (device == nullptr) {
        status_ = "silent: no sound device";
        return;
    }
    const std::string name = alcGetString(device, ALC_DEVICE_SPECIFIER);
    ALCcontext* context = alcCreateContext(device, nullptr);
    if (context == nullptr || alcMakeContextCurrent(context) != ALC_TRUE) {
        // The context goes before the device it was created on.
        if (context != nullptr) alcDestroyContext(context);
        alcCloseDevice(device);
        status_ = "silent: cannot start sound on device '" + name + "'";
        return;
    }
    device_ = device;
    context_ = context;
    // Volume falls in a straight line between the two distances: with 1 m and 500 m, a source
    // 250.5 m away plays at half its gain.
    alDistanceModel(AL_LINEAR_DISTANCE_CLAMPED);
    status_ = "sound device '" + name + "'";
}

AudioDevice::~AudioDevice() {
    if (isSilent()) return;
    for (auto& [id, s] : sources_) {
        stopVoice(s.voice);
        for (Voice& v : s.oneShots)
            stopVoice(v);
        if (s.voice.source != 0) alDeleteSources(1, &s.voice.source);
    }
    for (auto& [name, clip] : clips_) {
        if (clip.buffer != 0) alDeleteBuffers(1, &clip.buffer);
    }
    // A context should not be current while it is destroyed; the test leaves alone a different
    // context made current since.
    if (alcGetCurrentContext() == context_) alcMakeContextCurrent(nullptr);
    alcDestroyContext(static_cast<ALCcontext*>(context_));
    alcCloseDevice(static_cast<ALCdevice*>(device_));
}

void AudioDevice::loadClip(const std::string& name, std::span<const std::int16_t> samples, int sampleRate) {
    if (sampleRate <= 0) {
        throw std::invalid_argument("audio clip '" + name + "': sample rate " + std::to_string(sampleRate) +
                                    " is not positive");
    }
    // Keeping the first clip also keeps its buffer and length steady for voices already playing
    // it.
    if (clips_.contains(name)) return;
    Clip clip;
    // Mono means one sample per step of time: 22050 samples at 44100 Hz last 0.5 s. The length is
    // set even without a buffer, as silent voices end by it.
    clip.seconds = static_cast<float>(static_cast<double>(samples.size()) / sampleRate);
    if (!isSilent() && !samples.empty()) {
        alGetError();
        alGenBuffers(1, &clip.buffer);
        alBufferData(clip.buffer, AL_FORMAT_MONO16, samples.data(),
                     static_cast<ALsizei>(samples.size_bytes()), sampleRate);
        if (alGetError() != AL_NO_ERROR) {
            alDeleteBuffers(1, &clip.buffer);
            clip.buffer = 0; // keeps its timing, plays silent
        }
    }
    clips_.emplace(name, clip);
}

std::optional<float> AudioDevice::clipLength(std::string_view name) const {
    const auto found = clips_.find(name);
    if (found == clips_.end()) return std::nullopt;
    return found->second.seconds;
}

// Ids count up instead of being reused, so an id kept after destroySource throws in source()
// rather than reaching a newer source.
SourceId AudioDevice::createSource() {
    const SourceId id = nextId_++;
    Source& s = sources_[id];
    if (!isSilent()) s.voice.source = newAlSource();
    return id;
}

void AudioDevice::destroySource(SourceId id) {
    Source& s = source(id);
    stop(id);
    if (s.voice.source != 0) alDeleteSources(1, &s.voice.source);
    // Erasing comes last because `s` refers to the entry being erased.
    sources_.erase(id);
}

AudioDevice::Source& AudioDevice::source(SourceId id) {
    const auto found = sources_.find(id);
    if (found == sources_.end()) {
        throw std::invalid_argument("audio: source " + std::to_string(id) +
                                    " was destroyed or never created");
    }
    return found->second;
}

const AudioDevice::Source& AudioDevice::source(SourceId id) const {
    // Shares the lookup and its exception; casting const away is fine here because that overload
    // only reads the map.
    return const_cast<AudioDevice*>(this)->source(id);
}

bool AudioDevice::setClip(SourceId id, std::string_view clip) {
    Source& s = source(id);
    // Only the source's own voice stops here; its one-shots play on.
    stopVoice(s.voice);
    const auto found = clips_.find(clip);
    s.clip = found == clips_.end() ? nullptr : &found->second;
    return s.clip != nullptr;
}

void AudioDevice::applySettings(unsigned alSource, const SourceSettings& settings, float gainScale) const {
    // A non-spatial source sits at offset zero relative to the listener with no roll-off, so
    // neither its position nor the listener's affects it.
    const glm::vec3 position = settings.spatial ? toAlSpace(settings.position) : glm::vec3(0.0f);
    const float minDistance = std::max(settings.minDistance, 1e-3f);
    alSourcef(alSource, AL_PITCH, std::max(settings.pitch, kLowestPitch));
    alSourcef(alSource, AL_GAIN, std::max(settings.gain * gainScale, 0.0f));
    alSourcei(alSource, AL_SOURCE_RELATIVE, settings.spatial ? AL_FALSE : AL_TRUE);
    alSource3f(alSource, AL_POSITION, position.x, position.y, position.z);
    alSourcef(alSource, AL_REFERENCE_DISTANCE, minDistance);
    // Keeps the range from turning inside out: a minimum of 5 with a maximum of 2 gives 5 for
    // both.
    alSourcef(alSource, AL_MAX_DISTANCE, std::max(settings.maxDistance, minDistance));
    alSourcef(alSource, AL_ROLLOFF_FACTOR, settings.spatial ? 1.0f : 0.0f);
}

void AudioDevice::update(SourceId id, const SourceSettings& settings) {
    Source& s = source(id);
    s.settings = settings;
    s.voice.loop = settings.loop;
    // Holds the same floor as the pitch sent to OpenAL, since voicePlaying divides by it.
    s.voice.pitch = std::max(settings.pitch, kLowestPitch);
    if (s.voice.source != 0) {
        applySettings(s.voice.source, settings, 1.0f);
        alSourcei(s.voice.source, AL_LOOPING, settings.loop ? AL_TRUE : AL_FALSE);
    }
    // One-shots follow the source's position, pitch and gain, each with its own volume scale, but
    // not its loop flag.
    for (Voice& v : s.oneShots) {
        v.pitch = s.voice.pitch;
        if (v.source != 0) applySettings(v.source, settings, v.gainScale);
    }
}

// The caller sets voice.loop beforehand. The timing fields are filled in before the early return,
// so a voice without a source or buffer still runs on the clock.
void AudioDevice::startVoice(Voice& voice, const Clip& clip, const SourceSettings& settings,
                             float gainScale) {
    voice.clip = &clip;
    voice.pitch = std::max(settings.pitch, kLowestPitch);
    voice.gainScale = gainScale;
    voice.started = Clock::now();
    if (voice.source == 0 || clip.buffer == 0) return;
    // OpenAL refuses to change the buffer of a playing source, so it is stopped first; this also
    // makes a repeated play start from the beginning.
    alSourceStop(voice.source);
    alSourcei(voice.source, AL_BUFFER, static_cast<ALint>(clip.buffer));
    applySettings(voice.source, settings, gainScale);
    alSourcei(voice.source, AL_LOOPING, voice.loop ? AL_TRUE : AL_FALSE);
    alSourcePlay(voice.source);
}

void AudioDevice::stopVoice(Voice& voice) {
    if (voice.source != 0) alSourceStop(voice.source);
    // A null clip marks the voice as stopped even where OpenAL has no state to ask. The OpenAL
    // source is kept for the next start.
    voice.clip = nullptr;
}

bool AudioDevice::voicePlaying(const Voice& voice) const {
    if (voice.clip == nullptr) return false;
    if (voice.source != 0 && voice.clip->buffer != 0) {
        ALint state = AL_STOPPED;
        alGetSourcei(voice.source, AL_SOURCE_STATE, &state);
        return state == AL_PLAYING;
    }
    // On the clock a looping voice ends only when it is stopped or its loop flag is cleared.
    if (voice.loop) return true;
    const std::chrono::duration<float> elapsed = Clock::now() - voice.started;
    // A 2 s clip at pitch 2 ends after 1 s; an empty clip ends at once.
    return elapsed.count() < voice.clip->seconds / voice.pitch;
}

void AudioDevice::play(SourceId id) {
    Source& s = source(id);
    if (s.clip == nullptr) return;
    s.voice.loop = s.settings.loop;
    startVoice(s.voice, *s.clip, s.settings, 1.0f);
}

void AudioDevice::stop(SourceId id) {
    Source& s = source(id);
    stopVoice(s.voice);
    for (Voice& v : s.oneShots) {
        stopVoice(v);
        // One-shot voices are thrown away, so their OpenAL sources go too, while the source's own
        // is kept for another play.
        if (v.source != 0) alDeleteSources(1, &v.source);
    }
    s.oneShots.clear();
}

bool AudioDevice::isPlaying(SourceId id) const {
    return voicePlaying(source(id).voice);
}

bool AudioDevice::playOneShot(SourceId id, std::string_view clip, float volumeScale) {
    Source& s = source(id);
    const auto found = clips_.find(clip);
    if (found == clips_.end()) return false;
    // Finished one-shots give their voices back first.
    std::erase_if(s.oneShots, [this](Voice& v) {
        // The test also frees: a finished voice's OpenAL source is deleted just before its entry
        // is erased, which makes room for the one requested below.
        if (voicePlaying(v)) return false;
        if (v.source != 0) alDeleteSources(1, &v.source);
        return true;
    });
    // A new voice has loop off, so a one-shot ends by itself even on a looping source.
    Voice& voice = s.oneShots.emplace_back();
    if (!isSilent()) voice.source = newAlSource();
    startVoice(voice, found->second, s.settings, volumeScale);
    return true;
}

void AudioDevice::setListener(const glm::vec3& position, const glm::quat& rotation) {
    if (isSilent()) return;
    const glm::vec3 p = toAlSpace(position);
    alListener3f(AL_POSITION, p.x, p.y, p.z);
    alListenerfv(AL_ORIENTATION, alOrientation(rotation).data());
}

void AudioDevice::setMasterGain(float gain) {
    // Stored even when silent, so masterGain() gives the same answer with or without a device;
    // negative values become 0.
    masterGain_ = std::max(gain, 0.0f);
    if (!isSilent()) alListenerf(AL_GAIN, masterGain_);
}

} // namespace engine::audio
