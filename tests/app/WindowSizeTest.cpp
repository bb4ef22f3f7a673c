/*
 * Pins down which texts parseWindowSize takes as a window size and that its error quotes the
 * refused text.
 */
#include "app/WindowRun.hpp"

#include <gtest/gtest.h>
#include <stdexcept>

namespace app {
namespace {

TEST(WindowSize, ReadsWidthByHeight) {
    EXPECT_EQ(parseWindowSize("1280x768"), glm::ivec2(1280, 768));
    EXPECT_EQ(parseWindowSize("800X480"), glm::ivec2(800, 480));
}

TEST(WindowSize, RefusesAnythingElseAndSaysWhatItGot) {
    // Among these are a side of zero, a negative side, a third part and a number too large for an
    // int.
    for (const char* bad : {"", "1280", "1280x", "x768", "0x768", "1280x-5", "12a0x768", "1280x768x2",
                            " 1280x768", "1280 x 768", "99999999999x768"}) {
        try {
            parseWindowSize(bad);
            ADD_FAILURE() << "accepted \"" << bad << "\"";
        } catch (const std::invalid_argument& e) {
            EXPECT_NE(std::string(e.what()).find(std::string("\"") + bad + "\""), std::string::npos)
                << e.what();
        }
    }
}

} // namespace
} // namespace app
