#include "engine/input/KeyAxes.hpp"

#include <gtest/gtest.h>

namespace engine {
namespace {

using Keys = std::vector<std::string>;

TEST(KeyAxes, GlideTowardTheKeysAndBack) {
    struct Step {
        const char* what;
        Keys held;
        float dt;
        float horizontal;
    };
    const Step steps[] = {
        {"a tap of the right arrow steers a little", {"right"}, 0.1f, 0.3f},
        {"held, it reaches full lock", {"right"}, 0.5f, 1.0f},
        {"and stays there", {"d"}, 0.5f, 1.0f},
        {"let go, it falls back", {}, 0.2f, 0.4f},
        {"reversing starts from the centre", {"left"}, 0.1f, -0.3f},
        {"both ways at once is no way", {"left", "right"}, 1.0f, 0.0f},
        {"A steers left like the arrow", {"a"}, 1.0f, -1.0f},
    };
    KeyAxes axes;
    for (const Step& s : steps) {
        axes.update(s.held, s.dt);
        EXPECT_NEAR(axes.values().at("Horizontal"), s.horizontal, 1e-5f) << s.what;
        EXPECT_EQ(axes.values().at("Vertical"), 0.0f) << s.what;
    }
}

TEST(KeyAxes, UpAndDownDriveTheVerticalAxis) {
    KeyAxes axes;
    axes.update({"up"}, 1.0f);
    EXPECT_EQ(axes.values().at("Vertical"), 1.0f);
    axes.update({"s"}, 1.0f / 30.0f);
    // Snapped to the centre, then one step on: not 1 - 0.1.
    EXPECT_NEAR(axes.values().at("Vertical"), -0.1f, 1e-6f);
    axes.update({"down"}, 1.0f);
    EXPECT_EQ(axes.values().at("Vertical"), -1.0f);
}

} // namespace
} // namespace engine
