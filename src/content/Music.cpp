#include "content/Families.hpp"
#include "engine/assets/Synth.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <sstream>
#include <stdexcept>
#include <string>

namespace content {

namespace {

using namespace synth;

// Every tune is eight bars of four beats, mixed as a loop so that notes ringing past the end sound over
// the start and the last bar leads back into the first.
constexpr int bars = 8;

struct Chord {
    int root;                 // MIDI note of the bass
    std::array<int, 3> tones; // MIDI notes of the stabs
};

enum class Lead { Bell, Marimba, Pluck };
enum class Drums {
    Full,    // kick, snare and hats
    Brushes, // a kick at the start of each bar and soft hats
};

struct Tune {
    const char* name;
    float beat; // seconds
    std::array<Chord, bars> progression;
    // In eighth notes, one bar per line: a note name, or "-" to let the last note ring on.
    const char* melody;
    Lead lead;
    Drums drums;
    float cutoff; // Hz of the final low-pass: lower is mellower
};

constexpr Chord C{36, {60, 64, 67}}, G{43, {59, 62, 67}}, Am{45, {60, 64, 69}}, F{41, {60, 65, 69}},
    Dm{38, {62, 65, 69}}, Bb{46, {62, 65, 70}}, D{38, {62, 66, 69}}, Em{40, {59, 64, 67}}, A{45, {61, 64, 69}},
    Bm{47, {62, 66, 71}}, Gup{43, {62, 67, 71}} /* G with its stabs an octave up */, E{40, {59, 64, 68}};

// The scenes name these; "music" is the menu's tune.
const Tune tunes[] = {
    {"music", 0.5f, {C, G, Am, F, C, G, F, G},
     "C5 E5 G5 - E5 - G5 A5 "
     "G5 - D5 - B4 - D5 - "
     "C5 E5 A5 - G5 - E5 - "
     "F5 - A5 - G5 F5 E5 D5 "
     "E5 - G5 - C6 - B5 A5 "
     "G5 - D5 G5 B5 - A5 G5 "
     "A5 - F5 - C5 - F5 A5 "
     "G5 - F5 - D5 - B4 -",
     Lead::Bell, Drums::Full, 9000.0f},
    // The town: brisk, bright, in F.
    {"music_town", 0.46875f, {F, C, Dm, Bb, F, C, Bb, C},
     "F5 A5 C6 - A5 - F5 G5 "
     "E5 - G5 - C5 - E5 G5 "
     "F5 - D5 F5 A5 - G5 F5 "
     "D5 - F5 - A#5 - A5 G5 "
     "A5 - C6 - A5 G5 F5 - "
     "G5 - E5 - C5 E5 G5 - "
     "F5 - D5 - A#4 D5 F5 A5 "
     "G5 - E5 - C5 - - -",
     Lead::Marimba, Drums::Full, 10000.0f},
    // The farm: an easy plucked tune in G.
    {"music_farm", 0.6f, {G, C, G, D, Em, C, D, G},
     "G5 - B5 - D6 - B5 A5 "
     "G5 - E5 - C5 - E5 G5 "
     "B5 - A5 G5 D5 - G5 - "
     "A5 - F#5 - D5 E5 F#5 A5 "
     "G5 - E5 - B4 - E5 G5 "
     "E5 - C5 - G5 - E5 - "
     "F#5 - A5 - D6 - C6 A5 "
     "G5 - - - D5 - B4 -",
     Lead::Pluck, Drums::Brushes, 7000.0f},
    // The flight: long bells over open chords in D.
    {"music_flight", 0.6667f, {D, A, Bm, Gup, D, A, Gup, A},
     "F#5 - - - A5 - - - "
     "E5 - - - C#6 - A5 - "
     "D6 - - - B5 - F#5 - "
     "G5 - - - B5 - D6 - "
     "A5 - - - F#5 - D5 - "
     "E5 - - - A5 - C#6 - "
     "B5 - - - D6 - G5 - "
     "A5 - - - - - E5 -",
     Lead::Bell, Drums::Brushes, 8000.0f},
    // The quarry: a driving minor tune for the machines.
    {"music_quarry", 0.5454f, {Am, F, C, G, Am, F, E, Am},
     "A4 - C5 E5 A5 - E5 C5 "
     "A4 - C5 F5 A5 - F5 - "
     "G4 - C5 E5 G5 - E5 C5 "
     "B4 - D5 G5 B5 - G5 - "
     "C6 - B5 A5 E5 - A5 - "
     "F5 - A5 - C6 - A5 F5 "
     "G#5 - B5 - E5 - G#5 B5 "
     "A5 - - - E5 - C5 -",
     Lead::Marimba, Drums::Full, 6000.0f},
};

int midiNote(const std::string& name) {
    static constexpr std::array<int, 7> steps{9, 11, 0, 2, 4, 5, 7}; // A B C D E F G
    if (name.size() < 2 || name[0] < 'A' || name[0] > 'G')
        throw std::logic_error("tune has a bad note '" + name + "'");
    const bool sharp = name[1] == '#';
    const int octave = name[sharp ? 2 : 1] - '0';
    return 12 * (octave + 1) + steps[std::size_t(name[0] - 'A')] + (sharp ? 1 : 0);
}

float frequency(int midi) {
    return 440.0f * std::exp2(float(midi - 69) / 12.0f);
}
float decay(float t, float seconds) {
    return std::exp(-t / seconds);
}
float attack(float t) {
    return std::min(1.0f, t * 250.0f);
} // 4 ms
float release(float t, float length, float perSecond) {
    return std::clamp((length - t) * perSecond, 0.0f, 1.0f);
}

// A bell-like lead: a sine whose brightness (frequency modulation) fades faster than its loudness.
// Voices keep their decays as running products, called once per sample in order.
auto bell(float f, float length) {
    return [=, loud = Decay(0.4f), bright = Decay(0.12f)](float t) mutable {
        const float index = 1.6f / 6.2832f * bright.next();
        return attack(t) * loud.next() * release(t, length, 4.0f) * sine(f * t + index * sine(f * t));
    };
}

auto marimba(float f, float length) {
    return [=, body = Decay(0.25f), knock = Decay(0.05f), low = Oscillator(f),
            high = Oscillator(4 * f)](float t) mutable {
        return attack(t) * release(t, length, 20.0f) *
               (body.next() * low.next() + 0.3f * knock.next() * high.next());
    };
}

auto pluckBass(float f, float length) {
    return [=, body = Decay(0.28f), first = Oscillator(f), second = Oscillator(2 * f),
            third = Oscillator(3 * f)](float t) mutable {
        return attack(t) * release(t, length, 20.0f) * body.next() *
               (first.next() + 0.5f * second.next() + 0.15f * third.next());
    };
}

// Mixes one voice of the lead into `s`; each kind of lead keeps its own voice state.
void mixLead(Signal& s, Lead lead, float start, float f, float length) {
    const auto add = [&](auto voice) {
        mix(
            s, start, length, [&](float t) { return 0.5f * voice(t); }, true);
    };
    switch (lead) {
    case Lead::Bell: add(bell(f, length)); break;
    case Lead::Marimba: add(marimba(f, length)); break;
    case Lead::Pluck: add(pluckBass(f, length)); break;
    }
}

void addMelody(Signal& s, const Tune& tune) {
    const float beat = tune.beat;
    std::istringstream notes(tune.melody);
    std::string token;
    std::vector<std::pair<int, int>> starts; // (eighth, midi)
    for (int eighth = 0; notes >> token; ++eighth)
        if (token != "-") starts.emplace_back(eighth, midiNote(token));
    for (std::size_t i = 0; i < starts.size(); ++i) {
        const int next = i + 1 < starts.size() ? starts[i + 1].first : starts[0].first + bars * 8;
        const float held = std::min(float(next - starts[i].first) * beat / 2, 2 * beat);
        mixLead(s, tune.lead, float(starts[i].first) * beat / 2, frequency(starts[i].second), held + 0.25f);
    }
}

void addBand(Signal& s, const Tune& tune) {
    const float beat = tune.beat;
    for (int bar = 0; bar < bars; ++bar) {
        const Chord& chord = tune.progression[std::size_t(bar)];
        for (int b = 0; b < 4; ++b) {
            const float at = float(bar * 4 + b) * beat;
            const float bassNote = frequency(chord.root + (b % 2 == 1 ? 7 : 0));
            auto bass = pluckBass(bassNote, 0.45f);
            mix(
                s, at, 0.45f, [&](float t) { return 0.5f * bass(t); }, true);
            for (int tone : chord.tones) {
                auto stab = marimba(frequency(tone), 0.4f);
                mix(
                    s, at + beat / 2, 0.4f, [&](float t) { return 0.16f * stab(t); }, true);
            }
        }
    }
}

void addDrums(Signal& s, const Tune& tune) {
    const float beat = tune.beat;
    const bool full = tune.drums == Drums::Full;
    Noise noise(21);
    for (int b = 0; b < bars * 4; ++b) {
        const float at = float(b) * beat;
        if (b % (full ? 2 : 4) == 0) {
            mix(
                s, at, 0.2f,
                [](float t) {
                    const float sweep =
                        50 * t + 100 * 0.03f * (1 - decay(t, 0.03f)); // 150 Hz falling to 50 Hz
                    return 0.55f * attack(t) * decay(t, 0.09f) * sine(sweep);
                },
                true);
        } else if (full) {
            Signal snare(samplesFor(0.2f));
            mix(snare, 0, 0.2f, [&](float t) { return decay(t, 0.05f) * noise.bipolar(); });
            highpass(snare, 1500);
            mix(
                s, at, 0.2f,
                [&](float t) {
                    return 0.22f * snare[std::min(snare.size() - 1, samplesFor(t))] +
                           0.15f * decay(t, 0.03f) * sine(190 * t);
                },
                true);
        }
        for (float off : {0.0f, beat / 2}) {
            Signal hat(samplesFor(0.05f));
            mix(hat, 0, 0.05f, [&](float t) { return decay(t, 0.012f) * noise.bipolar(); });
            highpass(hat, 6000);
            const float level = (off > 0 ? 0.12f : 0.07f) * (full ? 1.0f : 0.6f);
            mix(
                s, at + off, 0.05f,
                [&](float t) { return level * hat[std::min(hat.size() - 1, samplesFor(t))]; }, true);
        }
    }
}

} // namespace

void addMusic(Makers<Sound>& out) {
    for (const Tune& tune : tunes)
        out.emplace_back(tune.name, [&tune] {
            Signal s(samplesFor(float(bars * 4) * tune.beat));
            addBand(s, tune);
            addMelody(s, tune);
            addDrums(s, tune);
            lowpass(s, tune.cutoff, true);
            return finish(s, true, 0.8f);
        });
}

} // namespace content
