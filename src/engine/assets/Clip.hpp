#pragma once

#include <glm/vec3.hpp>
#include <string>
#include <vector>

namespace engine::assets {

// Which local transform value a track drives.
enum class Property {
    Position,      // local position, metres
    EulerRotation, // local rotation, Euler angles in degrees
    Scale,         // local scale factors
};

struct Keyframe {
    float time;      // seconds from the clip's start
    glm::vec3 value; // the property's value at that time

    bool operator==(const Keyframe&) const = default;
};

struct Track {
    std::string path;           // child path from the animated object: "" = the object itself, "hips/legL"
    Property property;          // the value it drives
    std::vector<Keyframe> keys; // sorted by time

    bool operator==(const Track&) const = default;
};

// A named animation: tracks of keyframes, linearly interpolated.
struct Clip {
    std::string name;
    float length = 0;  // seconds
    bool loop = false; // true: time wraps around the length; false: holds the last pose
    std::vector<Track> tracks;

    // The track's value at `time` seconds of play. A looping clip wraps the time and, if its last key
    // comes before the end, blends from the last key back into the first.
    glm::vec3 sample(const Track& track, float time) const { return sampleAt(track, playTime(time)); }
    // The time within the clip that `time` seconds of play come to: wrapped when it loops, else held
    // between 0 and the length. The same for every track, so a pose works it out once.
    float playTime(float time) const;
    // The track's value at a time within the clip (see playTime).
    glm::vec3 sampleAt(const Track& track, float clipTime) const;

    bool operator==(const Clip&) const = default;
};

} // namespace engine::assets
