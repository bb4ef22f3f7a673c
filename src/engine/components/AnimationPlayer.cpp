/*
 * Samples the current clip each frame and writes the result to the local transforms of the bones
 * its tracks name. play and crossFade both go through begin, which sets the clip, resets the
 * clocks and saves the poses to blend from; update advances the clocks and apply does the sampling
 * and blending. Bones are looked up by path once and then cached, and apply needs currentClip_ to
 * be set.
 */
#include "engine/components/AnimationPlayer.hpp"

#include "engine/assets/Catalog.hpp"
#include "engine/core/Engine.hpp"
#include "engine/platform/Log.hpp"

#include <algorithm>

namespace engine {

void AnimationPlayer::describe(Schema<AnimationPlayer>& s) {
    s.field("clips", &AnimationPlayer::clips)
        .field("clip", &AnimationPlayer::clip)
        .field("catalogPrefix", &AnimationPlayer::catalogPrefix);
}

const assets::Clip* AnimationPlayer::find(std::string_view name) const {
    if (!holds(name)) return nullptr;
    const auto& catalog = engine().assets();
    // The prefixed name wins; the bare name serves when the catalog has no prefixed clip.
    if (!catalogPrefix.empty())
        if (const assets::Clip* c = catalog.clip(catalogPrefix + std::string(name))) return c;
    return catalog.clip(name);
}

bool AnimationPlayer::holds(std::string_view name) const {
    return std::find(clips.begin(), clips.end(), name) != clips.end();
}

float AnimationPlayer::clipLength(std::string_view name) const {
    const assets::Clip* c = find(name);
    return c ? c->length : 0.0f;
}

bool AnimationPlayer::isPlaying(std::string_view name) const {
    if (!currentClip_ || current_ != name) return false;
    // A clip that doesn't loop counts as finished at its length, yet stays current, so update goes
    // on applying it until stop or another clip.
    return currentClip_->loop || time_ < currentClip_->length;
}

void AnimationPlayer::awake() {
    if (!clip.empty()) play(clip);
}

bool AnimationPlayer::play(std::string_view name) { return begin(name, 0.0f); }

bool AnimationPlayer::crossFade(std::string_view name, float fadeLength) { return begin(name, fadeLength); }

bool AnimationPlayer::begin(std::string_view name, float fadeLength) {
    lastRequested_ = std::string(name);
    const assets::Clip* c = find(name);
    if (!c) {
        engine().log().write("The animation clip \"" + std::string(name) + "\" is not held by " + gameObject().path());
        return false;
    }
    // Cross-fading to the clip that already plays keeps it going, as players expect.
    if (fadeLength > 0.0f && current_ == name && isPlaying(name)) return true;
    fadeFrom_.clear();
    // Only bones the new clip moves are saved. During a running fade these are the blended poses,
    // so a second cross-fade starts without a jump. With no current clip nothing is saved, and the
    // new clip shows at full weight at once.
    if (fadeLength > 0.0f && currentClip_) {
        for (const auto& track : c->tracks)
            if (Transform* t = bone(track.path))
                fadeFrom_[t] = {t->localPosition(), t->localEulerAngles(), t->localScale()};
    }
    current_ = std::string(name);
    currentClip_ = c;
    time_ = 0.0f;
    fadeLength_ = fadeLength;
    fadeTime_ = 0.0f;
    // Poses the rig right away instead of at the next update; at the start of a fade the weight is
    // 0, so the saved pose holds.
    apply();
    return true;
}

void AnimationPlayer::stop() {
    current_.clear();
    currentClip_ = nullptr;
    fadeFrom_.clear();
}

Transform* AnimationPlayer::bone(const std::string& path) {
    auto it = bones_.find(path);
    if (it != bones_.end()) return it->second;
    Transform* t = path.empty() ? &transform() : transform().find(path);
    // A path that isn't found is cached as null as well, so it is searched for only once.
    bones_.emplace(path, t);
    return t;
}

void AnimationPlayer::update() {
    if (!currentClip_) return;
    const float dt = engine().clock().deltaTime();
    time_ += dt;
    fadeTime_ += dt;
    apply();
}

void AnimationPlayer::apply() {
    // Weight of the new clip: 0.15 s into a 0.3 s fade gives 0.5. A fade length of 0, as play
    // passes, gives 1 and avoids the division.
    const float w = fadeLength_ > 0.0f ? std::min(1.0f, fadeTime_ / fadeLength_) : 1.0f;
    // Entry i must belong to track i, so bones that are missing keep their place as null and are
    // skipped below.
    if (trackBonesOf_ != currentClip_) {
        trackBones_.clear();
        for (const auto& track : currentClip_->tracks)
            trackBones_.push_back(bone(track.path));
        trackBonesOf_ = currentClip_;
    }
    const float at = currentClip_->playTime(time_);
    for (std::size_t i = 0; i < trackBones_.size(); ++i) {
        const assets::Track& track = currentClip_->tracks[i];
        Transform* t = trackBones_[i];
        if (!t) continue;
        Vec3 v = currentClip_->sampleAt(track, at);
        const auto from = fadeFrom_.empty() ? fadeFrom_.end() : fadeFrom_.find(t);
        switch (track.property) {
        case assets::Property::Position:
            if (from != fadeFrom_.end() && w < 1.0f) v = glm::mix(from->second.position, v, w);
            t->setLocalPosition(v);
            break;
        case assets::Property::EulerRotation: {
            // Blending rotations as quaternions turns the short way; mixing the angles could swing
            // almost a full turn between two nearby directions.
            Quat q = quatFromEuler(v);
            if (from != fadeFrom_.end() && w < 1.0f) q = glm::slerp(quatFromEuler(from->second.euler), q, w);
            t->setLocalRotation(q);
            break;
        }
        case assets::Property::Scale:
            if (from != fadeFrom_.end() && w < 1.0f) v = glm::mix(from->second.scale, v, w);
            t->setLocalScale(v);
            break;
        }
    }
    // Once the fade is complete the saved poses are dropped, and later frames skip the lookup for
    // each track.
    if (w >= 1.0f) fadeFrom_.clear();
}

} // namespace engine
