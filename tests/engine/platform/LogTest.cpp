#include "engine/platform/Log.hpp"

#include "support/TempDir.hpp"

#include <gtest/gtest.h>

namespace engine {
namespace {

using Lines = std::deque<std::string>;

TEST(Log, KeepsEveryLineInOrderUntilCleared) {
    Log log;
    log.write("HandleAdLoaded event received");
    log.write("My Life is 1");
    log.write("");
    EXPECT_EQ(log.lines(), (Lines{"HandleAdLoaded event received", "My Life is 1", ""}));
    log.clear();
    EXPECT_TRUE(log.lines().empty());
    log.write("quit");
    EXPECT_EQ(log.lines(), (Lines{"quit"}));
}

TEST(Log, ACapKeepsTheNewestLines) {
    Log log;
    for (int i = 0; i < 5; ++i)
        log.write(std::to_string(i));
    log.setCapacity(3);
    EXPECT_EQ(log.lines(), (Lines{"2", "3", "4"}));
    log.write("5");
    EXPECT_EQ(log.lines(), (Lines{"3", "4", "5"}));
    log.setCapacity(0);
    log.write("6");
    EXPECT_TRUE(log.lines().empty());
    log.setCapacity(std::nullopt);
    for (int i = 0; i < 100; ++i)
        log.write("x");
    EXPECT_EQ(log.lines().size(), 100u);
}

TEST(Log, TheFileHoldsEachLineAsSoonAsItIsWritten) {
    support::TempDir dir;
    const auto file = dir / "state/harlow-courier/harlow-courier.log";
    Log log;
    log.write("before the file");
    ASSERT_TRUE(log.openFile(file));
    log.write("first");
    log.write("second");
    // Read while the log is still open: nothing waits in a buffer.
    EXPECT_EQ(support::readText(file), "first\nsecond\n");
    EXPECT_EQ(log.lines().size(), 3u);
}

TEST(Log, AFileThatCannotBeOpenedIsReportedInTheLog) {
    support::TempDir dir;
    support::writeText(dir / "occupied", "a file, not a directory");
    Log log;
    EXPECT_FALSE(log.openFile(dir / "occupied/harlow-courier.log"));
    EXPECT_FALSE(log.fileOpen());
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_EQ(log.lines()[0].rfind(
                  "Log file " + (dir / "occupied/harlow-courier.log").string() + " could not be opened", 0),
              0u)
        << log.lines()[0];
    log.write("still in memory");
    EXPECT_EQ(log.lines().size(), 2u);
}

TEST(Log, EchoesToTheTerminalOnlyWhenAsked) {
    Log log;
    testing::internal::CaptureStderr();
    log.write("quiet");
    log.setTerminalEcho(true);
    log.write("loud");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "loud\n");
}

} // namespace
} // namespace engine
