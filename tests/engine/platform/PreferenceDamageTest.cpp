/*
 * Gives PreferenceStore damaged files and the leftovers of a crash, then checks what it reads
 * back, what it logs and which files it leaves behind. The tests put files in a temporary
 * directory before they build a store, because loading, setting aside and recovery all happen in
 * the constructor. The Log passed in collects the reports. A second store on the same path then
 * shows what really reached the disk. The Damage and Crash tables supply file contents, and the
 * parameterised tests run once for each row.
 */
#include "engine/platform/Log.hpp"
#include "engine/platform/PreferenceStore.hpp"
#include "support/TempDir.hpp"

#include <gtest/gtest.h>

namespace engine {
namespace {

using support::readText;
using support::TempDir;
using support::writeText;

// Stands in for a healthy file or backup. Its 4 and 700 are the values the tests expect after a
// recovery.
const std::string kGood = "{\"LevelOpen\": 4, \"myCash\": 700}";

// Each comparison adds 0 or 1, so a line that holds the text twice still counts once.
int linesContaining(const Log& log, const std::string& part) {
    int count = 0;
    for (const auto& line : log.lines())
        count += line.find(part) != std::string::npos;
    return count;
}

struct Damage {
    const char* name;
    std::string contents;
    // Matched as a substring of the log line, so the wording around it may change but this part
    // may not.
    const char* reason; // part of the reported cause
    // Lets GoogleTest print a failing row by its name instead of dumping the bytes of the struct.
    friend std::ostream& operator<<(std::ostream& out, const Damage& d) { return out << d.name; }
};

// Each row is a preference file that must never be trusted or crash the game.
const Damage kDamaged[] = {
    {"bad_json", "{\"LevelOpen\": 4, \"myCash\"", "not valid JSON"},     // cut off mid-write
    {"empty_file", "", "not valid JSON"},                                // nothing written at all
    {"binary_noise", std::string("\x00\x9f\xff{", 4), "not valid JSON"}, // disk garbage
    {"non_object", "[4, 700]", "not an object"},                         // an array
    {"bare_number", "4", "not an object"},                               // a lone value
    {"string_value", "{\"LevelOpen\": \"4\"}", "\"LevelOpen\" is a string"},
    {"bool_value", "{\"LevelOpen\": true}", "\"LevelOpen\" is a boolean"},
    {"null_value", "{\"LevelOpen\": null}", "\"LevelOpen\" is a null"},
    {"nested_value", "{\"LevelOpen\": {\"a\": 1}}", "\"LevelOpen\" is a object"},
    {"float_value", "{\"myCash\": 2.5}", "\"myCash\" is not a 32-bit whole number"},
    {"whole_float", "{\"myCash\": 700.0}", "\"myCash\" is not a 32-bit whole number"},
    {"above_range", "{\"myCash\": 2147483648}", "\"myCash\" is outside the 32-bit range"},
    {"below_range", "{\"myCash\": -2147483649}", "\"myCash\" is outside the 32-bit range"},
    {"beyond_64_bits", "{\"myCash\": 18446744073709551616}", "\"myCash\" is not a 32-bit whole number"},
    {"huge_number", "{\"myCash\": 1" + std::string(400, '0') + "}", "number overflow"}, // beyond any float
};

class DamagedPreferenceFile : public testing::TestWithParam<Damage> {};

// The damaged main file must move to prefs.json.damaged-1, the values must come from the backup,
// and a single log line must tell all of it.
TEST_P(DamagedPreferenceFile, IsKeptAsideReportedOnceAndTheBackupIsUsed) {
    TempDir dir;
    const auto file = dir / "prefs.json";
    writeText(file, GetParam().contents);
    writeText(dir / "prefs.json.bak", kGood);

    Log log;
    {
        // The inner scope ends the first store before the files are examined and a second store
        // opens the same path.
        PreferenceStore store(file, log);
        EXPECT_EQ(store.getInt("LevelOpen"), 4);
        EXPECT_EQ(store.getInt("myCash"), 700);
    }
    // An ASSERT, because front() below has no meaning on an empty list.
    ASSERT_EQ(linesContaining(log, "damaged"), 1);
    const std::string report = log.lines().front();
    EXPECT_NE(report.find(GetParam().reason), std::string::npos) << report;
    EXPECT_NE(report.find("prefs.json.damaged-1"), std::string::npos) << report;
    EXPECT_NE(report.find("backup"), std::string::npos) << report;
    // The copy set aside must equal the original byte for byte, NUL and other non-text bytes
    // included, so nothing may be reformatted on the way.
    EXPECT_EQ(readText(dir / "prefs.json.damaged-1"), GetParam().contents);

    // The backup's values were put back in place: the next start reports nothing.
    Log nextRun;
    // Had the first store recovered the values in memory alone, prefs.json would still be absent
    // or damaged here.
    PreferenceStore again(file, nextRun);
    EXPECT_EQ(again.getInt("LevelOpen"), 4);
    EXPECT_TRUE(nextRun.lines().empty());
}

// With no backup the damage costs the values but not the session: the store starts empty, says so,
// and still accepts writes.
TEST_P(DamagedPreferenceFile, WithoutABackupPlayGoesOnWithAnEmptyStore) {
    TempDir dir;
    const auto file = dir / "prefs.json";
    writeText(file, GetParam().contents);

    Log log;
    PreferenceStore store(file, log);
    EXPECT_FALSE(store.hasKey("LevelOpen"));
    EXPECT_FALSE(store.hasKey("myCash"));
    ASSERT_EQ(linesContaining(log, "damaged"), 1);
    EXPECT_NE(log.lines().front().find("empty store"), std::string::npos) << log.lines().front();
    EXPECT_TRUE(std::filesystem::exists(dir / "prefs.json.damaged-1"));

    // The next store opens while this one is still alive, so setInt itself must have written the
    // file; waiting for the destructor would be too late.
    store.setInt("LevelOpen", 1);
    Log nextRun;
    EXPECT_EQ(PreferenceStore(file, nextRun).getInt("LevelOpen"), 1);
    EXPECT_TRUE(nextRun.lines().empty());
}

// The generator turns each row's name into the test's name. GoogleTest accepts letters, digits and
// underscores there and needs the names to differ, which new rows must respect.
INSTANTIATE_TEST_SUITE_P(Contents, DamagedPreferenceFile, testing::ValuesIn(kDamaged),
                         [](const auto& row) { return std::string(row.param.name); });

// Both files are bad, yet one line must cover both: the exact count of 1 would fail if the backup
// were reported separately.
TEST(PreferenceDamage, ADamagedBackupToo) {
    TempDir dir;
    writeText(dir / "prefs.json", "{oops");
    writeText(dir / "prefs.json.bak", "[also broken]");
    Log log;
    PreferenceStore store(dir / "prefs.json", log);
    EXPECT_FALSE(store.hasKey("LevelOpen"));
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_NE(log.lines()[0].find("no usable backup"), std::string::npos) << log.lines()[0];
}

// The number after "damaged-" must move on to a free one. Here 1 is taken, so "second" goes to
// damaged-2 and "first" stays as it was.
TEST(PreferenceDamage, EarlierDamagedCopiesAreNeverOverwritten) {
    TempDir dir;
    writeText(dir / "prefs.json.damaged-1", "first");
    writeText(dir / "prefs.json", "second");
    Log log;
    PreferenceStore store(dir / "prefs.json", log);
    EXPECT_EQ(readText(dir / "prefs.json.damaged-1"), "first");
    EXPECT_EQ(readText(dir / "prefs.json.damaged-2"), "second");
}

// Building the store is enough to refresh the backup, with no setInt. The old backup says
// LevelOpen 1, so finding kGood's exact text there proves it was replaced.
TEST(PreferenceDamage, AGoodLoadRefreshesTheBackup) {
    TempDir dir;
    writeText(dir / "prefs.json", kGood);
    writeText(dir / "prefs.json.bak", "{\"LevelOpen\": 1}");
    Log log;
    PreferenceStore store(dir / "prefs.json", log);
    EXPECT_EQ(readText(dir / "prefs.json.bak"), kGood);
}

// A crash between writing the temporary file and renaming it leaves the temporary
// behind; what was stored before must all still be there.
struct Crash {
    const char* name;
    std::string temporary; // what the crash left in the temporary file
    friend std::ostream& operator<<(std::ostream& out, const Crash& c) { return out << c.name; }
};

const Crash kCrashes[] = {
    {"truncated_temporary", "{\"LevelOpen\": 5, \"myCa"},          // the write itself was cut short
    {"empty_temporary", ""},                                       // created, nothing written yet
    {"complete_temporary", "{\"LevelOpen\": 5, \"myCash\": 900}"}, // written, never renamed
};

class CrashBeforeRename : public testing::TestWithParam<Crash> {};

// A leftover temporary must be ignored and deleted, whatever it holds, and without a log line.
TEST_P(CrashBeforeRename, LosesNothingStoredBeforeAndTheLeftoversGo) {
    TempDir dir;
    const auto file = dir / "prefs.json";
    {
        // This store writes the last good state, 4 and 700, and is gone before the leftovers are
        // planted.
        Log log;
        PreferenceStore store(file, log);
        store.setInt("LevelOpen", 4);
        store.setInt("myCash", 700);
    }
    // Killed writers: one of this version (a name of its own) and one of an older version.
    writeText(dir / "prefs.json.tmp-4242-7", GetParam().temporary);
    // The backup is covered too: its temporary has a prefix of its own.
    writeText(dir / "prefs.json.bak.tmp-4242-8", GetParam().temporary);
    writeText(dir / "prefs.json.tmp", GetParam().temporary);

    Log log;
    PreferenceStore store(file, log);
    // In the complete_temporary row the leftover is valid JSON with 5 and 900. Expecting 4 and 700
    // shows that a file which was not renamed does not count as saved.
    EXPECT_EQ(store.getInt("LevelOpen"), 4);
    EXPECT_EQ(store.getInt("myCash"), 700);
    EXPECT_TRUE(log.lines().empty());
    // This prefix matches prefs.json.tmp and prefs.json.tmp-4242-7 but not
    // prefs.json.bak.tmp-4242-8, hence the second check.
    EXPECT_EQ(support::entriesStartingWith(dir.path(), "prefs.json.tmp"), 0);
    EXPECT_EQ(support::entriesStartingWith(dir.path(), "prefs.json.bak.tmp"), 0);

    // Saving must still work after the cleanup, and the value must be readable by another store at
    // once.
    store.setInt("LevelOpen", 5);
    EXPECT_EQ(PreferenceStore(file, log).getInt("LevelOpen"), 5);
    EXPECT_TRUE(log.lines().empty());
}

INSTANTIATE_TEST_SUITE_P(Leftovers, CrashBeforeRename, testing::ValuesIn(kCrashes),
                         [](const auto& row) { return std::string(row.param.name); });

} // namespace
} // namespace engine
