#pragma once

#include <cstdint>
#include <vector>

namespace engine::assets {

// A mono 16-bit sound clip.
struct Sound {
    int sampleRate = 44100;            // samples per second
    std::vector<std::int16_t> samples; // mono PCM
    bool loopable = false;             // the last sample runs on into the first without a click

    float length() const {
        return sampleRate > 0 ? float(samples.size()) / float(sampleRate) : 0.0f;
    } // seconds

    bool operator==(const Sound&) const = default;
};

} // namespace engine::assets
