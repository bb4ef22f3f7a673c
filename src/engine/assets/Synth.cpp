#include "engine/assets/Synth.hpp"

#include <algorithm>
#include <numbers>

namespace engine::assets::synth {

namespace {

float poleCoefficient(float cutoffHz) {
    return 1.0f - std::exp(-2.0f * std::numbers::pi_v<float> * cutoffHz / rate);
}

} // namespace

const std::array<float, 4097>& sineTable() {
    static const std::array<float, 4097> table = [] {
        std::array<float, 4097> t{};
        for (std::size_t i = 0; i < t.size(); ++i)
            t[i] = float(std::sin(2.0 * std::numbers::pi * double(i) / 4096.0));
        return t;
    }();
    return table;
}

void lowpass(Signal& s, float cutoffHz, bool circular) {
    const float a = poleCoefficient(cutoffHz);
    float y = 0;
    // A loop is run through twice: the first pass only settles the filter on the loop's own tail.
    if (circular)
        for (float x : s)
            y += a * (x - y);
    for (float& x : s)
        x = y += a * (x - y);
}

void highpass(Signal& s, float cutoffHz, bool circular) {
    Signal low = s;
    lowpass(low, cutoffHz, circular);
    for (std::size_t i = 0; i < s.size(); ++i)
        s[i] -= low[i];
}

Sound finish(const Signal& s, bool loopable, float peak) {
    float loudest = 0;
    for (float x : s)
        loudest = std::max(loudest, std::abs(x));
    const float gain = loudest > 0 ? peak * 32767.0f / loudest : 0.0f;
    // A one-shot starts and ends in silence, so neither end clicks; a loop's ends already meet.
    const float fadeIn = loopable ? 0 : 0.0005f * rate, fadeOut = loopable ? 0 : 0.005f * rate;
    Sound sound{rate, std::vector<std::int16_t>(s.size()), loopable};
    for (std::size_t i = 0; i < s.size(); ++i) {
        float edge = 1;
        if (float(i) < fadeIn) edge = float(i) / fadeIn;
        if (float(s.size() - 1 - i) < fadeOut) edge = std::min(edge, float(s.size() - 1 - i) / fadeOut);
        sound.samples[i] = std::int16_t(std::clamp(std::lround(s[i] * gain * edge), -32767L, 32767L));
    }
    return sound;
}

} // namespace engine::assets::synth
