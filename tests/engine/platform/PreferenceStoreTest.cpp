/*
 * Exercises PreferenceStore in normal use and when saving fails. Several tests write through one
 * store, let it go out of scope and open a second on the same path, so that a value kept in memory
 * alone cannot pass. The shared Log is checked alongside the values: it must stay empty when all
 * goes well and hold a fixed number of lines when something fails. The failure tests block writing
 * with a directory in place of the lock file or with a file size limit of zero, then compare
 * memory with disk.
 */
#include "engine/platform/PreferenceStore.hpp"

#include "engine/platform/Log.hpp"
#include "support/TempDir.hpp"

#include <csignal>
#include <gtest/gtest.h>
#include <limits>
#include <nlohmann/json.hpp>
#include <sys/resource.h>

namespace engine {
namespace {

using support::readText;
using support::TempDir;
using support::writeText;

// Counts lines, not occurrences. A result of 1 means one report, and 0 is used below to show that
// a file was not taken for damaged.
int linesContaining(const Log& log, const std::string& part) {
    int count = 0;
    for (const auto& line : log.lines())
        count += line.find(part) != std::string::npos;
    return count;
}

TEST(PreferenceStore, AbsentKeyReadsZeroOrTheDefaultGiven) {
    TempDir dir;
    Log log;
    // Built without a path or a log; it must answer exactly like the store on disk, so both go
    // through the same loop.
    PreferenceStore inMemory;
    PreferenceStore onDisk(dir / "prefs.json", log);
    for (PreferenceStore* store : {&inMemory, &onDisk}) {
        EXPECT_FALSE(store->hasKey("steer"));
        EXPECT_EQ(store->getInt("steer"), 0);
        EXPECT_EQ(store->getInt("steer", 15), 15);
        // Storing 0 is the telling case: it equals what an absent key reads as, so hasKey and the
        // default of 15 are what tell the two apart.
        store->setInt("steer", 0);
        EXPECT_TRUE(store->hasKey("steer"));
        // A stored value wins over the default, even a stored 0.
        EXPECT_EQ(store->getInt("steer", 15), 0);
    }
    EXPECT_TRUE(log.lines().empty());
}

TEST(PreferenceStore, ValuesSurviveReopeningAndTheBackupMatches) {
    TempDir dir;
    Log log;
    {
        PreferenceStore store(dir / "prefs.json", log);
        store.setInt("LevelOpen", 3);
        store.setInt("myCash", 500);
        store.setInt("myCash", 600);
        // The two ends of the 32-bit range must survive the trip through text unchanged.
        store.setInt("low", std::numeric_limits<std::int32_t>::min());
        store.setInt("high", std::numeric_limits<std::int32_t>::max());
    }
    PreferenceStore reopened(dir / "prefs.json", log);
    EXPECT_EQ(reopened.getInt("LevelOpen"), 3);
    EXPECT_EQ(reopened.getInt("myCash"), 600);
    EXPECT_EQ(reopened.getInt("low"), std::numeric_limits<std::int32_t>::min());
    EXPECT_EQ(reopened.getInt("high"), std::numeric_limits<std::int32_t>::max());
    // The texts are compared, so the backup must match in layout as well as in values.
    EXPECT_EQ(readText(reopened.backupFile()), readText(dir / "prefs.json"));
    EXPECT_EQ(support::entriesStartingWith(dir.path(), "prefs.json.tmp"), 0);
    EXPECT_TRUE(log.lines().empty());
}

// If clear emptied memory alone, the reopened store would still find LevelOpen 3.
TEST(PreferenceStore, ClearIsWrittenThrough) {
    TempDir dir;
    Log log;
    {
        PreferenceStore store(dir / "prefs.json", log);
        store.setInt("LevelOpen", 3);
        store.clear();
        EXPECT_FALSE(store.hasKey("LevelOpen"));
    }
    PreferenceStore reopened(dir / "prefs.json", log);
    EXPECT_FALSE(reopened.hasKey("LevelOpen"));
}

TEST(PreferenceStore, MissingDirectoryIsCreatedOnFirstWrite) {
    TempDir dir;
    Log log;
    // Two levels are missing here, data and harlow-courier, so creating just the last one would
    // not be enough.
    const auto file = dir / "data/harlow-courier/prefs.json";
    {
        PreferenceStore store(file, log);
        store.setInt("LevelOpen", 2);
    }
    EXPECT_EQ(PreferenceStore(file, log).getInt("LevelOpen"), 2);
    EXPECT_TRUE(log.lines().empty());
}

// Keys must be escaped on writing and restored on reading. Some contain characters that would end
// or alter a JSON string if written raw.
TEST(PreferenceStore, AnyKeyTextReadsBackAndTheFileStaysJson) {
    const std::vector<std::string> keys = {
        "he said \"stop\"",                       // quotes
        "back\\slash",                            // backslash
        "two\nlines\ttabbed",                     // control characters
        "{\"LevelOpen\": 99}",                    // JSON inside a key
        "Käse \xF0\x9F\x8D\x95 don\xE2\x80\x99t", // accents, an emoji, U+2019
        std::string("nul\0inside", 10),           // an embedded NUL byte
        "",                                       // the empty key
    };
    TempDir dir;
    Log log;
    {
        PreferenceStore store(dir / "prefs.json", log);
        // Values start at 1 because an absent key reads as 0: a lost first key would otherwise
        // look correct.
        for (std::size_t i = 0; i < keys.size(); ++i)
            store.setInt(keys[i], static_cast<std::int32_t>(i + 1));
    }
    // parse throws on invalid JSON and so fails the test by itself.
    const auto document = nlohmann::json::parse(readText(dir / "prefs.json"));
    // Seven keys must give seven members. If the NUL cut a key short or two keys merged, the
    // values or this count would be off.
    EXPECT_EQ(document.size(), keys.size());
    PreferenceStore reopened(dir / "prefs.json", log);
    for (std::size_t i = 0; i < keys.size(); ++i)
        EXPECT_EQ(reopened.getInt(keys[i]), static_cast<int>(i + 1)) << i;
    // The key that looks like JSON must remain a key; were it read as structure, LevelOpen would
    // appear.
    EXPECT_FALSE(reopened.hasKey("LevelOpen"));
    EXPECT_TRUE(log.lines().empty());
}

TEST(PreferenceStore, KeyThatIsNotUtf8KeepsTheFileValidAndIsReported) {
    TempDir dir;
    Log log;
    // The bytes FF and FE occur nowhere in valid UTF-8, so this key cannot be written as it is
    // into JSON text.
    const std::string broken = "bad\xFF\xFEkey";
    {
        PreferenceStore store(dir / "prefs.json", log);
        // An ordinary value stored first, to show that the bad key neither spoils it nor blocks
        // the file.
        store.setInt("LevelOpen", 4);
        store.setInt(broken, 7);
        EXPECT_EQ(store.getInt(broken), 7); // holds for this run
    }
    // accept returns false on bad input where parse would throw.
    EXPECT_TRUE(nlohmann::json::accept(readText(dir / "prefs.json")));
    EXPECT_EQ(linesContaining(log, "is not UTF-8 text"), 1);
    PreferenceStore reopened(dir / "prefs.json", log);
    EXPECT_EQ(reopened.getInt("LevelOpen"), 4);
    EXPECT_EQ(linesContaining(log, "damaged"), 0);
}

// Memory and disk part ways when a save fails: the running game sees 3 while the file keeps its
// old text, and the log names the path that stood in the way.
TEST(PreferenceStore, FailedWriteIsReportedAndTheValueHoldsForTheRun) {
    TempDir dir;
    Log log;
    PreferenceStore store(dir / "prefs.json", log);
    store.setInt("LevelOpen", 2);
    // Taken before the obstacle is set up, to show later that the failed save did not touch the
    // file.
    const std::string before = readText(dir / "prefs.json");
    // A directory where the lock file must go makes every later write fail, as a
    // full or read-only disk would (permissions do not stop root, so they cannot).
    std::filesystem::remove(dir / "prefs.json.lock");
    std::filesystem::create_directory(dir / "prefs.json.lock");

    store.setInt("LevelOpen", 2); // unchanged: no write is tried
    EXPECT_TRUE(log.lines().empty());

    store.setInt("LevelOpen", 3);
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_NE(log.lines()[0].find("could not be saved"), std::string::npos) << log.lines()[0];
    EXPECT_NE(log.lines()[0].find("prefs.json.lock"), std::string::npos) << log.lines()[0];
    EXPECT_EQ(store.getInt("LevelOpen"), 3);
    EXPECT_EQ(readText(dir / "prefs.json"), before);
}

// Within its scope every write to a file fails with "File too large", as on a full disk.
class NoFileBytes {
  public:
    NoFileBytes() {
        ::getrlimit(RLIMIT_FSIZE, &before_);
        // Starts from the current limits so that the hard limit stays as it was. Lowering just the
        // soft one lets an ordinary process raise it again afterwards.
        rlimit none = before_;
        none.rlim_cur = 0;
        ::setrlimit(RLIMIT_FSIZE, &none);
        // Writing past the limit raises SIGXFSZ, whose default action ends the process. Ignored,
        // it lets the write return an error that the store can report.
        signalBefore_ = std::signal(SIGXFSZ, SIG_IGN);
    }
    // The limit goes back first. Restoring the signal action first would leave a moment in which a
    // write could kill the process.
    ~NoFileBytes() {
        ::setrlimit(RLIMIT_FSIZE, &before_);
        std::signal(SIGXFSZ, signalBefore_);
    }
    // A copy would restore the limit and the signal action a second time, possibly in the middle
    // of another scope.
    NoFileBytes(const NoFileBytes&) = delete;
    NoFileBytes& operator=(const NoFileBytes&) = delete;

  private:
    rlimit before_{};
    void (*signalBefore_)(int) = SIG_DFL;
};

// Each failing save once named its own temporary file, so no two errors read the same and a
// full disk wrote a line per save.
TEST(PreferenceStore, AWriteThatFailsOnEverySaveIsLoggedOnceWithItsCount) {
    TempDir dir;
    Log log;
    PreferenceStore store(dir / "prefs.json", log);
    // Saved before the limit applies, so the disk holds 1 while the later levels fail.
    store.setInt("LevelOpen", 1);
    {
        const NoFileBytes full;
        // Three failing saves, for levels 2, 3 and 4: the first is logged and the other two are
        // counted as repeats.
        for (int level = 2; level <= 4; ++level)
            store.setInt("LevelOpen", level);
    }
    // Comes before the lines are read, since the repeat count is expected among them by then.
    log.closeFile();
    ASSERT_EQ(log.lines().size(), 2u);
    EXPECT_NE(log.lines()[0].find("cannot write " + (dir / "prefs.json").string() + ": File too large"),
              std::string::npos)
        << log.lines()[0];
    // Three equal failures give one full line and one with the count 2. This needs the same text
    // each time, so a message may not include a name that changes from save to save.
    EXPECT_EQ(log.lines()[1], log.lines()[0] + " (repeated 2 more times)");
    EXPECT_EQ(store.getInt("LevelOpen"), 4);
    EXPECT_EQ(nlohmann::json::parse(readText(dir / "prefs.json")).at("LevelOpen"), 1);
    EXPECT_EQ(support::entriesStartingWith(dir.path(), "prefs.json.tmp"), 0);
}

} // namespace
} // namespace engine
