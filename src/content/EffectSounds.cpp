#include "content/Families.hpp"
#include "engine/assets/Synth.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace content {

namespace {

using namespace synth;

float decay(float t, float seconds) {
    return std::exp(-t / seconds);
}

// Engine idle: one second holding exactly thirty firing pulses (1470 samples apart) over a hum of whole-hertz
// partials, so the waveform repeats at the loop point. The car raises its pitch up to about 1.4 on the gas.
Sound engine() {
    Signal s(rate);
    Noise noise(11);
    constexpr int firings = 30;
    for (int k = 0; k < firings; ++k) {
        const float strength = 0.85f + 0.3f * noise.unit();
        const float tone = (k % 4 == 1 ? 1.06f : 1.0f) * (0.97f + 0.06f * noise.unit());
        Noise burst(100 + std::uint32_t(k));
        // Firings sit half a period off the loop point, which then falls in the quiet between two of them.
        mix(
            s, (float(k) + 0.5f) / firings, 0.08f,
            [=](float t) mutable {
                const float body =
                    sine(92 * tone * t) + 0.55f * sine(185 * tone * t) + 0.25f * sine(310 * tone * t);
                const float onset = std::min(1.0f, t / 0.0015f);
                return strength * onset *
                       (decay(t, 0.011f) * body + 0.35f * decay(t, 0.004f) * burst.bipolar());
            },
            true);
    }
    for (std::size_t i = 0; i < s.size(); ++i) {
        const float t = float(i) / rate;
        s[i] += 0.28f * sine(30 * t) + 0.18f * sine(60 * t + 0.25f) + 0.06f * sine(120 * t + 0.6f);
    }
    lowpass(s, 1600, true);
    highpass(s, 20, true);
    return finish(s, true, 0.8f);
}

// Two brassy notes a third apart, the classic car horn.
Sound horn() {
    const float length = 0.7f;
    Signal s(samplesFor(length));
    for (float f : {415.0f, 523.0f})
        mix(s, 0, length, [=](float t) {
            const float bend = 1 - 0.02f * decay(t, 0.02f);
            float saw = 0;
            for (int n = 1; n <= 10; ++n)
                saw += sine(f * bend * float(n) * t) / float(n);
            const float envelope = std::min(1.0f, t / 0.015f) * std::clamp((length - t) / 0.08f, 0.0f, 1.0f);
            return envelope * std::tanh(1.6f * saw);
        });
    lowpass(s, 3200);
    highpass(s, 120);
    return finish(s, false, 0.85f);
}

Sound click() {
    Signal s(samplesFor(0.04f));
    Noise noise(3);
    mix(s, 0, 0.04f, [&](float t) {
        return decay(t, 0.004f) * sine(1800 * t) + 0.3f * decay(t, 0.01f) * sine(620 * t) +
               0.5f * decay(t, 0.0015f) * noise.bipolar();
    });
    highpass(s, 200);
    return finish(s, false, 0.7f);
}

// A typewriter key: the sharp strike, the ring of the type bar and the platen's knock, then the bar falling
// back.
Sound typing() {
    const float length = 0.07f;
    Signal s(samplesFor(length));
    Noise noise(5);
    const auto strike = [&](float t) {
        return 0.9f * decay(t, 0.0015f) * noise.bipolar() + 0.5f * decay(t, 0.008f) * sine(2400 * t) +
               0.3f * decay(t, 0.005f) * sine(3700 * t) + 0.4f * decay(t, 0.012f) * sine(900 * t) +
               0.5f * decay(t, 0.015f) * sine(160 * t);
    };
    mix(s, 0, length, strike);
    mix(s, 0.02f, length - 0.02f, [&](float t) { return 0.25f * strike(t * 1.3f); });
    highpass(s, 90);
    return finish(s, false, 0.75f);
}

// One hoof on hard ground: a knock with a woody ring and a thud.
float clop(float t, float pitch, Noise& noise) {
    return 0.7f * decay(t, 0.003f) * noise.bipolar() + 0.6f * decay(t, 0.02f) * sine(pitch * t) +
           0.3f * decay(t, 0.012f) * sine(1.9f * pitch * t) + 0.6f * decay(t, 0.03f) * sine(115 * t);
}

// A four-beat walk, one second a round, mixed in as a loop so a hoof ringing over the end comes in at the
// start.
Sound hooves() {
    Signal s(rate);
    Noise noise(7);
    constexpr float beats[] = {0.03f, 0.27f, 0.53f, 0.77f};
    constexpr float pitches[] = {1050, 720, 980, 760};
    constexpr float strengths[] = {1.0f, 0.8f, 0.95f, 0.75f};
    for (int i = 0; i < 4; ++i)
        mix(
            s, beats[i], 0.2f, [&, i](float t) { return strengths[i] * clop(t, pitches[i], noise); }, true);
    lowpass(s, 5000, true);
    highpass(s, 60, true);
    return finish(s, true, 0.8f);
}

// A heavy body blow: a falling low thump, a dull slap and a short crunch.
Sound hit() {
    const float length = 0.5f;
    Signal s(samplesFor(length));
    Noise noise(9);
    Signal crunch(s.size());
    mix(crunch, 0, 0.08f, [&](float t) { return decay(t, 0.015f) * noise.bipolar(); });
    highpass(crunch, 900);
    lowpass(crunch, 2500);
    float phase = 0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        const float t = float(i) / rate;
        phase += (48 + 95 * decay(t, 0.04f)) / rate;
        s[i] = decay(t, 0.09f) * sine(phase) + 0.6f * crunch[i];
    }
    Signal slap(s.size());
    mix(slap, 0, 0.1f, [&](float t) { return decay(t, 0.025f) * noise.bipolar(); });
    lowpass(slap, 700);
    for (std::size_t i = 0; i < s.size(); ++i)
        s[i] += 1.5f * slap[i];
    return finish(s, false, 0.85f);
}

// A blast: a crack, a roar whose brightness dies away, a deep rumble and scattered crackles.
Sound explosion() {
    const float length = 2.2f;
    Signal s(samplesFor(length));
    Noise noise(13);
    float y1 = 0, y2 = 0, rumble = 0, phase = 0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        const float t = float(i) / rate;
        const float cutoff = 250 + 5500 * decay(t, 0.22f);
        const float a = 1 - std::exp(-2 * std::numbers::pi_v<float> * cutoff / rate);
        const float white = noise.bipolar();
        y1 += a * (white - y1);
        y2 += a * (y1 - y2);
        rumble = 0.995f * rumble + 0.05f * white;
        phase += (32 + 30 * decay(t, 0.3f)) / rate;
        const float body = std::min(1.0f, t / 0.004f) * decay(t, 0.55f);
        // Darkening noise loses power with its cutoff; 1 / sqrt(a) keeps the roar loud as it deepens.
        s[i] = body * (0.5f * y2 / std::sqrt(a) + 0.6f * rumble) + 0.35f * decay(t, 0.7f) * sine(phase) +
               0.8f * decay(t, 0.01f) * white;
    }
    Noise sparks(17);
    for (int k = 0; k < 60; ++k) {
        const float at = 0.05f + 1.4f * sparks.unit() * sparks.unit();
        const float strength = 0.25f * decay(at, 0.6f);
        mix(s, at, 0.01f, [&](float t) { return strength * decay(t, 0.0015f) * sparks.bipolar(); });
    }
    lowpass(s, 7000);
    return finish(s, false, 0.89f);
}

} // namespace

void addEffectSounds(Makers<Sound>& out) {
    out.emplace_back("engine", engine);
    out.emplace_back("horn", horn);
    out.emplace_back("click", click);
    out.emplace_back("typing", typing);
    out.emplace_back("hooves", hooves);
    out.emplace_back("hit", hit);
    out.emplace_back("explosion", explosion);
}

} // namespace content
