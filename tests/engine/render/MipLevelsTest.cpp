// Mip levels made on the processor: each pixel the rounded mean of the two by two above it.

#include "engine/render/MipLevels.hpp"

#include <gtest/gtest.h>
#include <vector>

namespace engine::render {
namespace {

TEST(MipLevels, EachPixelIsTheMeanOfTheTwoByTwoItCovers) {
    struct Case {
        const char* what;
        int width, height, channels;
        std::vector<std::uint8_t> pixels;
        int halfWidth, halfHeight;
        std::vector<std::uint8_t> expected;
    };
    // Interleaved channels are averaged apart and halves round up: in the first case red is (0 + 1
    // + 2 + 3) / 4 = 1.5, giving 2, and blue is 510 / 4 = 127.5, giving 128. Where there is a
    // single row, the mean is taken over pairs: 10 and 20 give 15, 30 and 50 give 40.
    const Case cases[] = {
        {"four colours to one, rounded",
         2,
         2,
         4,
         {0, 10, 255, 1, 1, 20, 255, 2, 2, 30, 0, 3, 3, 40, 0, 4},
         1,
         1,
         {2, 25, 128, 3}},
        {"coverage, two blocks side by side", 4, 2, 1, {0, 0, 200, 200, 0, 4, 200, 100}, 2, 1, {1, 175}},
        {"an odd width drops its last column", 3, 2, 1, {10, 20, 99, 30, 40, 99}, 1, 1, {25}},
        {"a row of one keeps its one row", 4, 1, 1, {10, 20, 30, 50}, 2, 1, {15, 40}},
        {"one pixel stays itself", 1, 1, 4, {9, 8, 7, 6}, 1, 1, {9, 8, 7, 6}},
    };
    for (const Case& c : cases) {
        // The pixels go in as a bare pointer with no length, so a case must list width x height x
        // channels bytes.
        const MipLevel half = halveLevel(c.width, c.height, c.channels, c.pixels.data());
        EXPECT_EQ(half.width, c.halfWidth) << c.what;
        EXPECT_EQ(half.height, c.halfHeight) << c.what;
        EXPECT_EQ(half.pixels, c.expected) << c.what;
    }
}

} // namespace
} // namespace engine::render
