/*
 * Maps a playback time into the clip and interpolates a track's keyframes linearly there. sampleAt
 * does not wrap its time, so give it the result of playTime. Looping tracks also blend across the
 * seam, from the last key to the first.
 */
#include "engine/assets/Clip.hpp"

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>
#include <stdexcept>

namespace engine::assets {

namespace {

glm::vec3 blend(const Keyframe& a, const Keyframe& b, float bTime, float time) {
    const float span = bTime - a.time;
    // Keys that coincide, such as a last key at length and a first at 0 across the seam, would
    // otherwise divide by zero.
    if (span <= 0) return b.value;
    return glm::mix(a.value, b.value, (time - a.time) / span);
}

} // namespace

float Clip::playTime(float time) const {
    if (loop && length > 0) {
        time = std::fmod(time, length);
        // fmod keeps the sign: with length 2, a time of -0.5 becomes 1.5.
        if (time < 0) time += length;
        return time;
    }
    return std::clamp(time, 0.0f, std::max(length, 0.0f));
}

glm::vec3 Clip::sampleAt(const Track& track, float time) const {
    if (track.keys.empty())
        throw std::invalid_argument("clip '" + name + "': track '" + track.path +
                                    "' has no keyframes to sample");
    const std::vector<Keyframe>& keys = track.keys;

    // Finds the first key strictly later than time, which requires keys sorted by time.
    const auto next = std::upper_bound(keys.begin(), keys.end(), time,
                                       [](float t, const Keyframe& k) { return t < k.time; });
    if (next == keys.end()) {
        if (loop && length > 0 && keys.size() > 1)
            return blend(keys.back(), keys.front(), keys.front().time + length, time);
        return keys.back().value;
    }
    if (next == keys.begin()) {
        // Before the first key, time moves one length on: with length 2 and keys at 0.5 and 1.5,
        // time 0.25 becomes 2.25, three quarters of the way from 1.5 to 2.5.
        if (loop && length > 0 && keys.size() > 1)
            return blend(keys.back(), keys.front(), keys.front().time + length, time + length);
        return keys.front().value;
    }
    return blend(*(next - 1), *next, next->time, time);
}

} // namespace engine::assets
