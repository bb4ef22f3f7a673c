#pragma once

// Small building blocks for the built-in sounds: a seeded noise source, a table sine, voices mixed in at a
// time (wrapping round the end for loops), one-pole filters and the final conversion to 16-bit samples.

#include "engine/assets/Sound.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <vector>

namespace engine::assets::synth {

constexpr int rate = 44100; // samples per second
using Signal = std::vector<float>;

inline std::size_t samplesFor(float seconds) {
    return std::size_t(std::lround(seconds * rate));
}

// The same sequence every run, so every generation of the catalog is identical.
class Noise {
  public:
    explicit Noise(std::uint32_t seed) : state_(seed ? seed : 1) {}
    float bipolar() { // -1..1
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        return float(state_ >> 8) / float(1 << 23) - 1.0f;
    }
    float unit() { return 0.5f * (bipolar() + 1.0f); } // 0..1

  private:
    std::uint32_t state_;
};

const std::array<float, 4097>& sineTable(); // one full turn and its closing sample

// sin(2 pi turns), from a table: quick and the same on every machine.
inline float sine(float turns) {
    const auto& table = sineTable();
    float phase = turns - float(static_cast<long long>(turns)); // truncation: much quicker than floor
    if (phase < 0) phase += 1;
    const float x = phase * float(table.size() - 1);
    const std::size_t i = std::min(std::size_t(x), table.size() - 2);
    return table[i] + (table[i + 1] - table[i]) * (x - float(i));
}

// A sine of fixed frequency starting at phase 0, one sample per call, by a two-term recurrence: a multiply
// and a subtraction a sample instead of a table look-up.
class Oscillator {
  public:
    explicit Oscillator(float hz)
        : k_(2.0f * std::cos(2.0f * std::numbers::pi_v<float> * hz / float(rate))),
          previous_(-std::sin(2.0f * std::numbers::pi_v<float> * hz / float(rate))) {}
    float next() {
        const float out = current_;
        current_ = k_ * current_ - previous_;
        previous_ = out;
        return out;
    }

  private:
    float k_;
    float current_ = 0;
    float previous_;
};

// exp(-t / seconds) for t = 0, 1, 2 ... samples, one sample per call: a decay without an exp per sample.
class Decay {
  public:
    explicit Decay(float seconds) : factor_(std::exp(-1.0f / (seconds * float(rate)))) {}
    float next() {
        const float v = value_;
        value_ *= factor_;
        return v;
    }

  private:
    float value_ = 1;
    float factor_;
};

// Mixes `voice(t)` (t in seconds from the voice's start) into `out` for `duration` seconds from `start`;
// with `wrap` the part past the end comes round to the beginning, as it sounds when the clip loops.
template <class Voice> void mix(Signal& out, float start, float duration, Voice&& voice, bool wrap = false) {
    const std::size_t first = samplesFor(start), count = samplesFor(duration);
    for (std::size_t i = 0; i < count; ++i) {
        std::size_t at = first + i;
        if (at >= out.size()) {
            if (!wrap) break;
            at %= out.size();
        }
        out[at] += voice(float(i) * (1.0f / rate));
    }
}

// One-pole filters; `circular` filters a loop as if it repeated forever, so its ends still meet.
void lowpass(Signal& s, float cutoffHz, bool circular = false);
void highpass(Signal& s, float cutoffHz, bool circular = false);

// Scales to `peak` (of full scale) and rounds to 16 bits.
Sound finish(const Signal& s, bool loopable, float peak = 0.89f);

} // namespace engine::assets::synth
