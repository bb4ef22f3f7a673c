/*
 * Pins down what becomes of a line in the log's outputs: the bounded list in memory, an optional
 * sink, the file and the terminal. Memory keeps plain lines up to the cap, while the file folds
 * runs of identical lines, and the count of a repeated error waits until the file closes. That is
 * why tests compare lines() with the file's text, and check the last counts only after
 * closeFile().
 */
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
}

TEST(Log, EveryRunKeepsABoundedNumberOfLinesAndHandsEachToItsSink) {
    Log log;
    std::size_t handed = 0;
    std::string last;
    log.setSink([&](std::string_view line) {
        ++handed;
        last = line;
    });
    const std::size_t written = Log::kDefaultCapacity + 5;
    for (std::size_t i = 0; i < written; ++i)
        log.write("line " + std::to_string(i));
    EXPECT_EQ(log.lines().size(), Log::kDefaultCapacity);
    EXPECT_EQ(log.lines().front(), "line 5");
    EXPECT_EQ(handed, written);
    EXPECT_EQ(last, "line " + std::to_string(written - 1));
}

TEST(Log, TheFileWritesARunOfIdenticalLinesOnceWithItsCount) {
    support::TempDir dir;
    const auto file = dir / "harlow-courier.log";
    Log log;
    ASSERT_TRUE(log.openFile(file));
    for (const char* line : {"nikal agya....", "nikal agya....", "nikal agya....", "My Life is 0", "My Life is 0",
                             "a agya....", "nikal agya....", "nikal agya....", "nikal agya...."})
        log.write(line);
    // Three equal lines become the line and a count of 2, but a run of two is written out in full.
    // The last run is three long and still open, so its count is not there yet.
    EXPECT_EQ(support::readText(file), "nikal agya....\n… repeated 2 more times\nMy Life is 0\nMy Life is 0\n"
                                    "a agya....\nnikal agya....\n")
        << "a run still going is told when it ends";
    log.closeFile();
    EXPECT_EQ(support::readText(file), "nikal agya....\n… repeated 2 more times\nMy Life is 0\nMy Life is 0\n"
                                    "a agya....\nnikal agya....\n… repeated 2 more times\n");
    EXPECT_EQ(log.lines().size(), 9u) << "memory and expectations see every line";
}

TEST(Log, ARepeatedErrorIsWrittenOnceAndItsCountWhenTheFileCloses) {
    support::TempDir dir;
    const auto file = dir / "harlow-courier.log";
    const std::string full = "Preferences could not be saved to prefs.json (No space left on device)";
    Log log;
    ASSERT_TRUE(log.openFile(file));
    log.error(full);
    log.write("My Life is 1");
    log.error(full);
    log.error("Settings could not be saved");
    log.error(full);
    // A repeated error is left out of memory as well: five writes leave three lines, and the first
    // one keeps its place.
    EXPECT_EQ(log.lines(), (Lines{full, "My Life is 1", "Settings could not be saved"}));
    log.closeFile();
    EXPECT_EQ(support::readText(file), full + "\nMy Life is 1\nSettings could not be saved\n" + full +
                                        " (repeated 2 more times)\n");
}

TEST(Log, TheFileHoldsEachLineAsSoonAsItIsWritten) {
    support::TempDir dir;
    const auto file = dir / "state/harlow-courier/harlow-courier.log";
    Log log;
    // Written before openFile, so it stays in memory and is not copied into the file: two lines on
    // disk, three in lines().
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
    // A plain file where the log's directory should be makes the open fail whatever the user's
    // permissions are.
    support::writeText(dir / "occupied", "a file, not a directory");
    Log log;
    EXPECT_FALSE(log.openFile(dir / "occupied/harlow-courier.log"));
    EXPECT_FALSE(log.fileOpen());
    ASSERT_EQ(log.lines().size(), 1u);
    // rfind with position 0 is a prefix test, so whatever follows the fixed text is left open.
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
