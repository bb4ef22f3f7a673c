/*
 * Checks how a screenshot gets its path from a folder and a moment: the folder is made on demand,
 * and a taken name gets a number from 2 upwards. Both tests use one fixed moment, so the expected
 * names can be written out in full.
 */
#include "desktop/Screenshots.hpp"

#include "support/TempDir.hpp"

#include <gtest/gtest.h>

namespace desktop {
namespace {

// tm counts years from 1900 and months from 0, so this is 31 January 2024, 17:45:02.
std::tm moment() {
    std::tm t{};
    t.tm_year = 2024 - 1900;
    t.tm_mon = 0;
    t.tm_mday = 31;
    t.tm_hour = 17;
    t.tm_min = 45;
    t.tm_sec = 2;
    return t;
}

TEST(ScreenshotFile, IsNamedAfterTheMomentAndNeverOverwritesOne) {
    support::TempDir dir;
    const auto folder = dir.path() / "harlow-courier" / "screenshots";
    const auto first = nextScreenshotFile(folder, moment());
    EXPECT_EQ(first, folder / "harlow-courier-20240131-174502.png");
    EXPECT_TRUE(std::filesystem::is_directory(folder));
    support::writeText(first, "png");
    const auto second = nextScreenshotFile(folder, moment());
    EXPECT_EQ(second, folder / "harlow-courier-20240131-174502-2.png");
    support::writeText(second, "png");
    EXPECT_EQ(nextScreenshotFile(folder, moment()), folder / "harlow-courier-20240131-174502-3.png");
}

TEST(ScreenshotFile, AFolderThatCannotBeMadeIsNamed) {
    support::TempDir dir;
    // A plain file stands where a parent folder is needed, so the directory cannot be created.
    support::writeText(dir / "blocker", "a file");
    try {
        nextScreenshotFile(dir / "blocker" / "screenshots", moment());
        FAIL() << "no error";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("blocker"), std::string::npos) << e.what();
    }
}

} // namespace
} // namespace desktop
