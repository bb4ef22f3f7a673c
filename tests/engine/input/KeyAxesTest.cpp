/*
 * Feeds key targets of -1, 0 or 1 and frame times to KeyAxes and checks the value each axis glides
 * to.
 */
#include "engine/input/KeyAxes.hpp"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(KeyAxes, GlideTowardTheKeysAndBack) {
    struct Step {
        const char* what;
        float target;
        float dt;
        float value;
    };
    // The steps run on one KeyAxes, so each starts where the last ended. Values move 3 a second
    // and stop at the target: 0.2 s takes 1.0 down to 0.4, and the reversal drops that to 0 before
    // moving 0.3.
    const Step steps[] = {
        {"a tap steers a little", 1.0f, 0.1f, 0.3f},
        {"held, it reaches full lock", 1.0f, 0.5f, 1.0f},
        {"and stays there", 1.0f, 0.5f, 1.0f},
        {"let go, it falls back", 0.0f, 0.2f, 0.4f},
        {"reversing starts from the centre", -1.0f, 0.1f, -0.3f},
        {"held the other way, full lock that way", -1.0f, 1.0f, -1.0f},
    };
    KeyAxes axes;
    for (const Step& s : steps) {
        axes.update({{"Horizontal", s.target}, {"Vertical", 0.0f}}, s.dt);
        EXPECT_NEAR(axes.value("Horizontal"), s.value, 1e-5f) << s.what;
        EXPECT_EQ(axes.value("Vertical"), 0.0f) << s.what;
    }
}

TEST(KeyAxes, AReversalSnapsThroughTheCentre) {
    KeyAxes axes;
    axes.update({{"Vertical", 1.0f}}, 1.0f);
    EXPECT_EQ(axes.value("Vertical"), 1.0f);
    // A thirtieth of a second is a step of 0.1.
    axes.update({{"Vertical", -1.0f}}, 1.0f / 30.0f);
    // Snapped to the centre, then one step on: not 1 - 0.1.
    EXPECT_NEAR(axes.value("Vertical"), -0.1f, 1e-6f);
    axes.reset();
    EXPECT_EQ(axes.value("Vertical"), 0.0f);
}

} // namespace
} // namespace engine
