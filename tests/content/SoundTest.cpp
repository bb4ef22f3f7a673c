#include "GameCatalog.hpp"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <vector>

namespace content {
namespace {

struct Expected {
    const char* name;
    bool loops;
    float minLength, maxLength; // seconds
};

const Expected sounds[] = {
    {"engine", true, 0.5f, 2.0f},
    {"hooves", true, 0.5f, 2.0f},
    {"music", true, 15.5f, 16.5f},
    {"horn", false, 0.3f, 1.5f},
    {"click", false, 0.01f, 0.1f},
    {"typing", false, 0.02f, 0.1f}, // one plays per character, a tenth of a second apart
    {"hit", false, 0.1f, 1.0f},
    {"explosion", false, 1.0f, 4.0f},
};

const Sound& sound(const char* name) {
    const Sound* s = testing::gameCatalog().sound(name);
    if (!s) throw std::runtime_error(std::string("no sound ") + name);
    return *s;
}

TEST(Sounds, AreLoudMonoClipsOfTheirLengthWithoutClipping) {
    for (const Expected& e : sounds) {
        const Sound& s = sound(e.name);
        EXPECT_EQ(s.sampleRate, 44100) << e.name;
        EXPECT_EQ(s.loopable, e.loops) << e.name;
        EXPECT_GE(s.length(), e.minLength) << e.name;
        EXPECT_LE(s.length(), e.maxLength) << e.name;
        int peak = 0;
        double energy = 0;
        std::size_t railed = 0;
        for (std::int16_t v : s.samples) {
            peak = std::max(peak, std::abs(int(v)));
            energy += double(v) * v;
            railed += v == 32767 || v <= -32767;
        }
        EXPECT_GT(peak, 16000) << e.name << " is too quiet";
        EXPECT_EQ(railed, 0u) << e.name << " clips";
        EXPECT_GT(std::sqrt(energy / double(s.samples.size())), 1000.0) << e.name << " is nearly silent";
    }
}

TEST(Sounds, OneShotsStartAndEndInSilence) {
    for (const Expected& e : sounds) {
        if (e.loops) continue;
        const Sound& s = sound(e.name);
        EXPECT_LT(std::abs(s.samples.front()), 100) << e.name;
        EXPECT_LT(std::abs(s.samples.back()), 100) << e.name;
    }
}

// Played end to end, the last sample must run on into the first as any two neighbours do: the steps
// right across the seam may not stand out from the steps on either side of it. (A jump that a filter
// has rounded off still shows as steps that are largest at the seam and die away after it.)
TEST(Sounds, LoopsJoinSeamlessly) {
    for (const Expected& e : sounds) {
        if (!e.loops) continue;
        const std::vector<std::int16_t>& v = sound(e.name).samples;
        const long n = long(v.size());
        const auto at = [&](long i) { return float(v[std::size_t(((i % n) + n) % n)]); };
        const auto step = [&](long i) { return std::abs(at(i) - at(i - 1)); };
        float seam = 0, around = 0;
        for (long i = -1; i <= 2; ++i)
            seam = std::max(seam, step(i));
        for (long i = 3; i <= 60; ++i)
            around = std::max({around, step(i), step(-i)});
        EXPECT_LE(seam, 1.5f * around + 50) << e.name << ": the loop clicks where it repeats";
    }
}

// The idle note is held under the gas for as long as the car runs: it must not swell or fade in its loop.
TEST(Sounds, EngineNoteIsSteadyThroughItsLoop) {
    const std::vector<std::int16_t>& v = sound("engine").samples;
    const auto rms = [&](std::size_t from, std::size_t to) {
        double e = 0;
        for (std::size_t i = from; i < to; ++i)
            e += double(v[i]) * v[i];
        return std::sqrt(e / double(to - from));
    };
    const double whole = rms(0, v.size());
    for (std::size_t q = 0; q < 4; ++q)
        EXPECT_NEAR(rms(v.size() * q / 4, v.size() * (q + 1) / 4), whole, 0.2 * whole) << q;
}

} // namespace
} // namespace content
