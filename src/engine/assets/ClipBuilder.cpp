/*
 * Turns offsets from a rig's rest pose into the absolute keyframes of a Clip. A public call looks
 * its joint up, adds the joint's rest position or rotation to the offsets, and appends one track
 * to the shared clip_. Calls can be chained, and build() ends the chain by moving the clip out.
 * The rig table is only viewed through a span, so it must outlive the builder.
 */
#include "engine/assets/ClipBuilder.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>

namespace engine::assets {

float sinTurns(float turns) {
    return std::sin(2.0f * std::numbers::pi_v<float> * turns);
}
float cosTurns(float turns) {
    return std::cos(2.0f * std::numbers::pi_v<float> * turns);
}
float liftTurns(float turns) {
    const float c = std::max(0.0f, cosTurns(turns));
    return c * std::sqrt(c);
}

ClipBuilder::ClipBuilder(std::string name, float length, bool loop, std::span<const rig::Joint> joints)
    : joints_(joints) {
    clip_.name = std::move(name);
    clip_.length = length;
    clip_.loop = loop;
}

const rig::Joint& ClipBuilder::joint(std::string_view path) const {
    const auto found =
        std::find_if(joints_.begin(), joints_.end(), [&](const rig::Joint& j) { return j.path == path; });
    // A mistyped path stops the build here instead of yielding a track that moves nothing.
    if (found == joints_.end())
        throw std::logic_error("clip '" + clip_.name + "' animates '" + std::string(path) +
                               "', which its rig lacks");
    return *found;
}

ClipBuilder& ClipBuilder::rotate(std::string_view path, const Offset& degrees, int keys) {
    return sampled(path, Property::EulerRotation, joint(path).rotation, degrees, keys);
}

ClipBuilder& ClipBuilder::move(std::string_view path, const Offset& metres, int keys) {
    return sampled(path, Property::Position, joint(path).position, metres, keys);
}

ClipBuilder& ClipBuilder::rotateKeys(std::string_view path, std::initializer_list<Keyframe> degrees) {
    return keyed(path, Property::EulerRotation, joint(path).rotation, degrees);
}

ClipBuilder& ClipBuilder::hold(std::string_view path, glm::vec3 degrees) {
    return keyed(path, Property::EulerRotation, joint(path).rotation,
                 {{0, degrees}, {clip_.length, degrees}});
}

ClipBuilder& ClipBuilder::restOthers() {
    for (const rig::Joint& j : joints_) {
        // Only rotation tracks count, so a joint that is merely moved is held too. Call this after
        // the rotations: a joint turned later would end up with two rotation tracks.
        const bool turned = std::any_of(clip_.tracks.begin(), clip_.tracks.end(), [&](const Track& t) {
            return t.path == j.path && t.property == Property::EulerRotation;
        });
        if (!turned) hold(j.path, glm::vec3(0));
    }
    return *this;
}

ClipBuilder& ClipBuilder::moveKeys(std::string_view path, std::initializer_list<Keyframe> metres) {
    return keyed(path, Property::Position, joint(path).position, metres);
}

ClipBuilder& ClipBuilder::sampled(std::string_view path, Property property, glm::vec3 rest,
                                  const Offset& offset, int keys) {
    Track track{std::string(path), property, {}};
    // Both ends are included, so 16 steps over 2 seconds give 17 keys, 0.125 s apart. At least 1
    // step is needed, since 0 would divide by zero.
    for (int i = 0; i <= keys; ++i) {
        const float phase = float(i) / float(keys);
        track.keys.push_back({phase * clip_.length, rest + offset(phase)});
    }
    clip_.tracks.push_back(std::move(track));
    return *this;
}

ClipBuilder& ClipBuilder::keyed(std::string_view path, Property property, glm::vec3 rest,
                                std::initializer_list<Keyframe> keys) {
    Track track{std::string(path), property, {}};
    // Keys stay in the order given, so the caller must list them by rising time, as Track expects.
    for (const Keyframe& key : keys)
        track.keys.push_back({key.time, rest + key.value});
    clip_.tracks.push_back(std::move(track));
    return *this;
}

Clip ClipBuilder::build() && {
    return std::move(clip_);
}

} // namespace engine::assets
