#pragma once

#include "engine/core/Schema.hpp"

#include <unordered_map>
#include <vector>

namespace engine::assets {
struct Clip;
}

namespace engine {

// Plays named clips of the asset catalog on this object's rig (its child objects).
class AnimationPlayer : public Component {
    HC_COMPONENT(AnimationPlayer)
public:
    static constexpr float kDefaultFade = 0.3f;

    std::vector<std::string> clips; // names of the catalog clips this player holds
    std::string clip;               // played when the object is created, if set
    std::string catalogPrefix;      // looked up first: "horse/" plays "horse/walk" for "walk"

    // Jumps to the start of a clip. Returns false (and logs) if the player does not hold it.
    bool play(std::string_view name);
    // Blends from the current pose into a clip, stopping the others.
    bool crossFade(std::string_view name, float fadeLength = kDefaultFade);
    void stop();
    bool isPlaying(std::string_view name) const;
    bool holds(std::string_view name) const;
    // Seconds; 0 when the player does not hold the clip.
    float clipLength(std::string_view name) const;
    // The clip last asked for by play or crossFade, held or not.
    const std::string& lastRequested() const { return lastRequested_; }
    const std::string& current() const { return current_; }

    void awake() override;
    void update() override;

private:
    bool begin(std::string_view name, float fadeLength);
    const assets::Clip* find(std::string_view name) const;
    void apply();
    Transform* bone(const std::string& path);

    std::string lastRequested_;
    std::string current_;
    const assets::Clip* currentClip_ = nullptr;
    float time_ = 0.0f;
    float fadeLength_ = 0.0f;
    float fadeTime_ = 0.0f;
    struct Pose {
        Vec3 position, euler, scale;
    };
    std::unordered_map<Transform*, Pose> fadeFrom_;
    std::unordered_map<std::string, Transform*> bones_;
    // The bone of each track of the clip playing, so a frame looks up no names.
    std::vector<Transform*> trackBones_;
    const assets::Clip* trackBonesOf_ = nullptr;
};

} // namespace engine
