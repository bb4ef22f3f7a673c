#include "engine/assets/Clip.hpp"

#include <gtest/gtest.h>
#include <stdexcept>

namespace engine::assets {
namespace {

using glm::vec3;

Clip makeClip(bool loop, std::vector<Keyframe> keys, float length) {
    return Clip{"test", length, loop, {Track{"legL", Property::EulerRotation, std::move(keys)}}};
}

struct Case {
    const char* what;
    bool loop;
    float time;
    float expected; // x; y is twice and z minus x in the keys
};

// Keys at 0, 1 and 2 seconds with x = 0, 10, 30 on a clip of 2 seconds.
const Case spanning[] = {
    {"before the start holds the first key", false, -1.0f, 0},
    {"on the first key", false, 0.0f, 0},
    {"halfway to the second key", false, 0.5f, 5},
    {"on an inner key", false, 1.0f, 10},
    {"a quarter past the inner key", false, 1.25f, 15},
    {"on the last key", false, 2.0f, 30},
    {"a one-shot holds its last pose", false, 3.0f, 30},
    {"a loop wraps past its end", true, 2.5f, 5},
    {"a loop wraps many times", true, 9.25f, 15},
    {"a loop wraps backwards", true, -0.5f, 20},
    {"a loop at its length is back at the start", true, 4.0f, 0},
};

TEST(ClipSample, InterpolatesLinearlyAndWrapsLoops) {
    for (const Case& c : spanning) {
        const Clip clip =
            makeClip(c.loop, {{0, vec3(0, 0, 0)}, {1, vec3(10, 20, -10)}, {2, vec3(30, 60, -30)}}, 2);
        const vec3 v = clip.sample(clip.tracks[0], c.time);
        EXPECT_NEAR(v.x, c.expected, 1e-4f) << c.what;
        EXPECT_NEAR(v.y, 2 * c.expected, 1e-4f) << c.what;
        EXPECT_NEAR(v.z, -c.expected, 1e-4f) << c.what;
    }
}

// Keys at 0.5 s (x = 0) and 1.5 s (x = 10) on a clip of 2 seconds: a loop blends from the last key back
// into the first across the clip's end, a one-shot holds the keys it has.
const Case inner[] = {
    {"loop between the keys", true, 1.0f, 5},
    {"loop after the last key, towards the first", true, 1.75f, 7.5f},
    {"loop before the first key, coming from the last", true, 0.25f, 2.5f},
    {"one-shot before the first key", false, 0.25f, 0},
    {"one-shot after the last key", false, 1.75f, 10},
};

TEST(ClipSample, LoopsBlendAcrossTheirEndWhenKeysStopShort) {
    for (const Case& c : inner) {
        const Clip clip = makeClip(c.loop, {{0.5f, vec3(0, 0, 0)}, {1.5f, vec3(10, 20, -10)}}, 2);
        EXPECT_NEAR(clip.sample(clip.tracks[0], c.time).x, c.expected, 1e-4f) << c.what;
    }
}

TEST(ClipSample, SingleKeyIsConstant) {
    const Clip clip = makeClip(true, {{0.3f, vec3(1, 2, 3)}}, 1);
    for (float t : {-2.0f, 0.0f, 0.3f, 0.9f, 5.5f})
        EXPECT_EQ(clip.sample(clip.tracks[0], t), vec3(1, 2, 3)) << t;
}

TEST(ClipSample, TrackWithoutKeysIsAnErrorNamingIt) {
    const Clip clip = makeClip(false, {}, 1);
    try {
        clip.sample(clip.tracks[0], 0.5f);
        FAIL() << "sampling an empty track must throw";
    } catch (const std::invalid_argument& e) {
        EXPECT_NE(std::string(e.what()).find("'test'"), std::string::npos) << e.what();
        EXPECT_NE(std::string(e.what()).find("'legL'"), std::string::npos) << e.what();
    }
}

} // namespace
} // namespace engine::assets
