#include "engine/audio/SoundMirror.hpp"

#include "engine/assets/Catalog.hpp"
#include "engine/components/AudioSource.hpp"
#include "engine/components/Camera.hpp"
#include "engine/core/Engine.hpp"
#include "engine/platform/Log.hpp"

#include <algorithm>

namespace engine::audio {
namespace {

// A component stopped short of its clip's end was stopped; one at the end ran out,
// and its device voice is left to finish on its own clock.
constexpr float kEndTolerance = 1e-3f;

// Marks a scene the mirror plays. Components are known by address, and a new scene
// may reuse the old one's addresses; a scene without the mark starts afresh.
class MirroredScene final : public SceneSystem {};

float clipSeconds(const AudioSource& source) {
    const assets::Sound* sound = source.engine().assets().sound(source.clip.name);
    return sound ? sound->length() : 0.0f;
}

SourceSettings settingsOf(const AudioSource& source) {
    SourceSettings s;
    s.position = source.transform().position();
    s.pitch = source.pitch;
    s.gain = std::clamp(source.volume, 0.0f, 1.0f);
    s.loop = source.loop;
    s.spatial = source.spatialBlend > 0.0f;
    s.maxDistance = source.maxDistance;
    return s;
}

} // namespace

SoundMirror::~SoundMirror() {
    forgetSources();
}

void SoundMirror::forgetSources() {
    for (const auto& [component, mirror] : mirrors_)
        device_.destroySource(mirror.id);
    mirrors_.clear();
}

void SoundMirror::setVolumes(float music, float effects) {
    musicVolume_ = std::clamp(music, 0.0f, 1.0f);
    effectsVolume_ = std::clamp(effects, 0.0f, 1.0f);
}

void SoundMirror::setSuspended(bool suspended) {
    suspended_ = suspended;
    if (suspended) device_.setMasterGain(0.0f);
}

SourceId SoundMirror::sourceOf(const AudioSource& source) const {
    const auto found = mirrors_.find(&source);
    return found == mirrors_.end() ? 0 : found->second.id;
}

bool SoundMirror::ensureClip(const std::string& name, Scene& scene) {
    if (device_.clipLength(name)) return true;
    const assets::Sound* sound = scene.engine().assets().sound(name);
    if (sound == nullptr) {
        if (missingClips_.insert(name).second)
            scene.engine().log().write("No sound named \"" + name + "\" to play");
        return false;
    }
    device_.loadClip(name, sound->samples, sound->sampleRate);
    return true;
}

void SoundMirror::follow(const AudioSource& source, Mirror& mirror, std::uint64_t frame, Scene& scene) {
    if (source.clip.name != mirror.clip) {
        mirror.clip = source.clip.name;
        if (!mirror.clip.empty() && ensureClip(mirror.clip, scene))
            device_.setClip(mirror.id, mirror.clip);
        else
            device_.setClip(mirror.id, {});
    }
    SourceSettings settings = settingsOf(source);
    settings.gain *= effectsVolume_;
    device_.update(mirror.id, settings);

    if (source.playCount() != mirror.playCount) {
        mirror.playCount = source.playCount();
        if (source.isPlaying()) {
            device_.play(mirror.id);
            ++counts_.starts;
        }
    } else if (mirror.playing && !source.isPlaying() && source.time() < clipSeconds(source) - kEndTolerance) {
        device_.stop(mirror.id);
        ++counts_.stops;
    }
    mirror.playing = source.isPlaying();

    // One-shots stay listed until the next one is asked for; only this frame's are new.
    if (frame != mirror.oneShotFrame) {
        for (const AudioSource::OneShot& shot : source.oneShots()) {
            if (shot.frame != frame || !ensureClip(shot.clip, scene)) continue;
            // The voice plays at the source's gain times this scale; the shot has its own kind.
            const float scale = settings.gain > 0.0f ? shot.volume * effectsVolume_ / settings.gain : 0.0f;
            if (device_.playOneShot(mirror.id, shot.clip, scale)) ++counts_.oneShots;
            mirror.oneShotFrame = frame;
        }
    }
}

void SoundMirror::sync(Scene& scene) {
    Engine& engine = scene.engine();
    const std::uint64_t frame = engine.clock().frameCount();
    if (scene.system<MirroredScene>() == nullptr) {
        forgetSources();
        scene.addSystem(std::make_unique<MirroredScene>());
    }
    for (auto& [component, mirror] : mirrors_)
        mirror.seen = false;
    const AudioSource* music = nullptr;
    for (const AudioSource* each : scene.components<AudioSource>()) {
        if (!each->isActiveAndEnabled() || each->gameObject().isDestroyRequested()) continue;
        const AudioSource& source = *each;
        if (source.music) {
            if (music == nullptr && source.isPlaying()) music = &source;
            continue;
        }
        auto [it, added] = mirrors_.try_emplace(&source);
        if (added) it->second.id = device_.createSource();
        it->second.seen = true;
        follow(source, it->second, frame, scene);
    }
    // Sources switched off, hidden or destroyed stop; their components may go now.
    for (auto it = mirrors_.begin(); it != mirrors_.end();) {
        if (it->second.seen) {
            ++it;
            continue;
        }
        device_.destroySource(it->second.id);
        it = mirrors_.erase(it);
    }
    // Fades run on real time, so a paused game's music still fades when a scene changes.
    const double now = engine.clock().realtimeSinceStartup();
    const float elapsed = lastRealTime_ < 0.0 ? 0.0f : static_cast<float>(now - lastRealTime_);
    lastRealTime_ = now;
    music_.sync(music, elapsed, musicVolume_, [&](const std::string& clip) { return ensureClip(clip, scene); });

    if (const Camera* listener = Camera::main(scene))
        device_.setListener(listener->transform().position(), listener->transform().rotation());
    device_.setMasterGain(suspended_ ? 0.0f : engine.listenerVolume());
}

} // namespace engine::audio
