// The preference file and the settings file are the game's own: what it finds at their place
// that is not a readable file is refused and left alone, a link is written through to its
// target, and two games on one file keep each other's changes.
#include "HostileFiles.hpp"
#include "engine/platform/FileRead.hpp"
#include "engine/platform/Log.hpp"
#include "engine/platform/PlayerSettings.hpp"
#include "engine/platform/PreferenceStore.hpp"
#include "support/TempDir.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace engine {
namespace {

using support::readText;
using support::TempDir;
using support::writeText;
using testing::HasSubstr;

// One kind of file owner, reduced to a function that opens it. The lambdas below capture nothing,
// so they convert to plain function pointers, and each builds its owner as a local: what matters
// is whether the constructor throws.
struct Owner {
    const char* name;
    void (*open)(const std::filesystem::path& file, Log& log);
    const char* what; // how the error names the file
};

const Owner kOwners[] = {
    {"preferences", [](const std::filesystem::path& file, Log& log) { PreferenceStore store(file, log); },
     "the preference file"},
    {"settings", [](const std::filesystem::path& file, Log& log) { PlayerSettingsFile settings(file, log); },
     "the settings file"},
};

class HostileOwnFile : public testing::TestWithParam<std::tuple<Owner, hostile::File>> {};

TEST_P(HostileOwnFile, IsRefusedNamingTheFileAndWhyAndNothingIsMovedOrMade) {
    // The local name hides the namespace in hostile.make, yet hostile::describe still works: a
    // lookup before "::" passes over variables.
    const auto& [owner, hostile] = GetParam();
    TempDir dir;
    const auto file = dir / "prefs.json";
    hostile.make(file);
    const std::string before = hostile::describe(file);

    Log log;
    try {
        owner.open(file, log);
        // Reached only when the constructor did not throw; without it a wrongly accepted file
        // could pass.
        ADD_FAILURE() << "opened " << hostile.name;
    } catch (const FileReadError& error) {
        EXPECT_THAT(error.what(), HasSubstr(owner.what));
        EXPECT_THAT(error.what(), HasSubstr(file.string()));
        EXPECT_THAT(error.what(), HasSubstr(hostile.reason));
    }
    EXPECT_EQ(hostile::describe(file), before);
    // No damaged copy, lock, backup or temporary beside it.
    EXPECT_EQ(support::entriesStartingWith(dir.path(), "prefs.json"), 1);
}

// Combine pairs every owner with every hostile file, so a new row in either table is covered
// without a new test.
INSTANTIATE_TEST_SUITE_P(Files, HostileOwnFile,
                         testing::Combine(testing::ValuesIn(kOwners), testing::ValuesIn(hostile::files())),
                         [](const auto& row) {
                             // Test names must be unique, and the file's name alone would appear
                             // once for each owner.
                             return std::string(std::get<0>(row.param).name) + "_" +
                                    std::get<1>(row.param).name;
                         });

TEST(OwnFiles, ALinkedPreferenceFileIsWrittenThroughToItsTarget) {
    TempDir dir;
    std::filesystem::create_directory(dir / "synced");
    writeText(dir / "synced" / "progress.json", R"({"LevelOpen": 3})");
    std::filesystem::create_symlink("synced/progress.json", dir / "prefs.json");
    // A dangling link: the target is made by the first save.
    std::filesystem::create_symlink("synced/fresh.json", dir / "fresh.json");

    Log log;
    {
        PreferenceStore store(dir / "prefs.json", log);
        EXPECT_EQ(store.getInt("LevelOpen"), 3);
        store.setInt("LevelOpen", 4);
        PreferenceStore(dir / "fresh.json", log).setInt("myCash", 500);
    }
    // A save that renamed a new file over the link's path would replace the link and leave the
    // target stale.
    EXPECT_TRUE(std::filesystem::is_symlink(dir / "prefs.json"));
    EXPECT_TRUE(std::filesystem::is_symlink(dir / "fresh.json"));
    // Opened by the target's own path, so the values are read from the file itself and not by way
    // of the link.
    EXPECT_EQ(PreferenceStore(dir / "synced" / "progress.json", log).getInt("LevelOpen"), 4);
    EXPECT_EQ(PreferenceStore(dir / "synced" / "fresh.json", log).getInt("myCash"), 500);
    // The backup sits beside the target, and after the save it holds the same bytes as the file.
    EXPECT_EQ(readText(dir / "synced" / "progress.json.bak"), readText(dir / "synced" / "progress.json"));
    EXPECT_TRUE(log.lines().empty());
}

TEST(OwnFiles, ALinkedDamagedPreferenceFileIsKeptAsideBesideItsTargetAndTheLinkStays) {
    TempDir dir;
    std::filesystem::create_directory(dir / "synced");
    writeText(dir / "synced" / "progress.json", "{oops");
    std::filesystem::create_symlink("synced/progress.json", dir / "prefs.json");
    Log log;
    PreferenceStore store(dir / "prefs.json", log);
    store.setInt("LevelOpen", 1);
    // The name for the kept copy is built from the target's path, not the link's, and the damaged
    // bytes are unchanged.
    EXPECT_EQ(readText(dir / "synced" / "progress.json.damaged-1"), "{oops");
    EXPECT_TRUE(std::filesystem::is_symlink(dir / "prefs.json"));
    EXPECT_EQ(PreferenceStore(dir / "prefs.json", log).getInt("LevelOpen"), 1);
}

TEST(OwnFiles, ALinkedSettingsFileIsWrittenThroughToItsTarget) {
    TempDir dir;
    // The target does not exist yet; the first save has to create it and not put a plain file in
    // the link's place.
    std::filesystem::create_symlink("real-settings.json", dir / "settings.json");
    Log log;
    PlayerSettings loud;
    loud.musicVolume = 100;
    PlayerSettingsFile(dir / "settings.json", log).set(loud);
    EXPECT_TRUE(std::filesystem::is_symlink(dir / "settings.json"));
    EXPECT_EQ(PlayerSettingsFile(dir / "real-settings.json", log).settings(), loud);
}

TEST(OwnFiles, TwoStoresOnOneFileKeepEachOthersValues) {
    TempDir dir;
    Log log;
    // Both stores open before anything is saved, so each starts without the other's keys. If a
    // save wrote out only what its own store had set, first's save of steer would drop myCash.
    PreferenceStore first(dir / "prefs.json", log);
    PreferenceStore second(dir / "prefs.json", log);
    first.setInt("LevelOpen", 3);
    second.setInt("myCash", 500);
    first.setInt("steer", 10);
    second.setInt("LevelOpen", 4); // the later save of one key wins
    // second never set steer: it holds the value first saved just before second's last save.
    EXPECT_EQ(second.getInt("steer"), 10);

    PreferenceStore reopened(dir / "prefs.json", log);
    EXPECT_EQ(reopened.getInt("LevelOpen"), 4);
    EXPECT_EQ(reopened.getInt("myCash"), 500);
    EXPECT_EQ(reopened.getInt("steer"), 10);
    EXPECT_TRUE(log.lines().empty());
}

TEST(OwnFiles, TwoSettingsFilesOnOneFileKeepEachOthersChanges) {
    TempDir dir;
    Log log;
    PlayerSettingsFile first(dir / "settings.json", log);
    PlayerSettingsFile second(dir / "settings.json", log);
    PlayerSettings quiet = first.settings();
    quiet.musicVolume = 10;
    first.set(quiet);
    // second was opened before first saved. Its set must lay just uiScale and shadows over the
    // file, or an old musicVolume would replace the 10.
    PlayerSettings big = second.settings();
    big.uiScale = 150;
    big.shadows = false; // an on/off setting merges like a number
    second.set(big);

    PlayerSettings both;
    both.musicVolume = 10;
    both.uiScale = 150;
    both.shadows = false;
    // After its own save second also holds the volume that first wrote.
    EXPECT_EQ(second.settings(), both);
    EXPECT_EQ(PlayerSettingsFile(dir / "settings.json", log).settings(), both);
    // A reset is the player's whole choice: it takes back the other copy's change too.
    first.reset();
    EXPECT_EQ(PlayerSettingsFile(dir / "settings.json", log).settings(), PlayerSettings{});
}

} // namespace
} // namespace engine
