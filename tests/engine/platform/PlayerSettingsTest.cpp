#include "engine/platform/PlayerSettings.hpp"

#include "engine/platform/Log.hpp"
#include "engine/platform/PreferenceStore.hpp"
#include "support/TempDir.hpp"

#include <gtest/gtest.h>

namespace engine {
namespace {

using support::readText;
using support::TempDir;
using support::writeText;

int linesContaining(const Log& log, const std::string& part) {
    int count = 0;
    for (const auto& line : log.lines())
        count += line.find(part) != std::string::npos;
    return count;
}

PlayerSettings changed() {
    PlayerSettings s;
    s.musicVolume = 0;
    s.effectsVolume = 35;
    s.fullscreen = true;
    s.windowWidth = 1920;
    s.windowHeight = 1080;
    s.uiScale = 175;
    s.renderScale = 50;
    s.shadows = false;
    s.effects = false;
    s.keys = {{"gas", {"I", "Keypad 8"}}, {"horn", {"Space"}}};
    return s;
}

TEST(PlayerSettingsFile, ChangesSurviveARestartAndAMissingFileGivesTheDefaults) {
    TempDir dir;
    const auto file = dir / "config" / PlayerSettingsFile::kFileName;
    Log log;
    {
        PlayerSettingsFile settings(file, log);
        EXPECT_EQ(settings.settings(), PlayerSettings{});
        EXPECT_FALSE(std::filesystem::exists(file)); // nothing is written until something changes
        settings.set(changed());
    }
    PlayerSettingsFile again(file, log);
    EXPECT_EQ(again.settings(), changed());
    EXPECT_TRUE(log.lines().empty());
}

// Each save lays what changed over the file as it is: every setting, one at a time, must get there.
TEST(PlayerSettingsFile, EveryOneSettingChangedOverAnExistingFileIsSaved) {
    TempDir dir;
    const auto file = dir / "settings.json";
    Log log;
    PlayerSettingsFile settings(file, log);
    settings.set(changed());
    for (const SettingRange& range : kSettingRanges) {
        PlayerSettings next = settings.settings();
        next.*range.member = next.*range.member == range.min ? range.max : range.min;
        settings.set(next);
        EXPECT_EQ(PlayerSettingsFile(file, log).settings(), next) << range.key;
    }
    for (const SettingFlag& flag : kSettingFlags) {
        PlayerSettings next = settings.settings();
        next.*flag.member = !(next.*flag.member);
        settings.set(next);
        EXPECT_EQ(PlayerSettingsFile(file, log).settings(), next) << flag.key;
    }
}

TEST(PlayerSettingsFile, ResetWritesTheDefaults) {
    TempDir dir;
    const auto file = dir / "settings.json";
    Log log;
    PlayerSettingsFile settings(file, log);
    settings.set(changed());
    settings.reset();
    EXPECT_EQ(settings.settings(), PlayerSettings{});
    EXPECT_EQ(PlayerSettingsFile(file, log).settings(), PlayerSettings{});
}

TEST(PlayerSettingsText, MissingKeysKeepTheirDefaultsAndUnknownKeysAreSkipped) {
    const ParsedSettings parsed = parsePlayerSettings(R"({"uiScale": 150, "futureOption": [1, 2]})");
    ASSERT_TRUE(parsed.settings) << parsed.damage;
    PlayerSettings expected;
    expected.uiScale = 150;
    EXPECT_EQ(*parsed.settings, expected);
}

// A hand-edited binding that is not a short list of names costs only itself: the other settings
// and bindings hold, the file stays where it is, and each one left out is logged.
TEST(PlayerSettingsFile, ABindingThatIsNotAListOfNamesIsLeftOutAndTheRestHolds) {
    const std::string longName(kMaxKeyNameLength + 1, 'x');
    const char* const bad[] = {R"("O")", "[1]", R"([""])", R"(["A", "B", "C", "D", "E"])", "null"};
    TempDir dir;
    const auto file = dir / "settings.json";
    std::string text = R"({"uiScale": 150, "keys": {"gas": ["I"], "long": [")" + longName + "\"]";
    for (std::size_t i = 0; i < std::size(bad); ++i)
        text += ", \"bad" + std::to_string(i) + "\": " + bad[i];
    writeText(file, text + "}}");
    Log log;
    const PlayerSettingsFile settings(file, log);
    PlayerSettings expected;
    expected.uiScale = 150;
    expected.keys = {{"gas", {"I"}}};
    EXPECT_EQ(settings.settings(), expected);
    EXPECT_EQ(linesContaining(log, "the default keys hold"), static_cast<int>(std::size(bad)) + 1);
    EXPECT_EQ(linesContaining(log, "\"bad4\" is null"), 1);
    EXPECT_TRUE(std::filesystem::exists(file));

    writeText(file, R"({"keys": "W"})");
    Log other;
    EXPECT_EQ(PlayerSettingsFile(file, other).settings(), PlayerSettings{});
    EXPECT_EQ(linesContaining(other, "not an object of key bindings"), 1);
}

// Two games on one settings file: each keeps the bindings the other changed, a binding put back
// to its default included.
TEST(PlayerSettingsFile, TwoCopiesKeepEachOthersKeyChanges) {
    TempDir dir;
    const auto file = dir / "settings.json";
    Log log;
    PlayerSettingsFile first(file, log);
    PlayerSettingsFile second(file, log);
    PlayerSettings a = first.settings();
    a.keys["gas"] = {"I"};
    a.keys["horn"] = {"J"};
    first.set(a);
    PlayerSettings b = second.settings();
    b.keys["gear"] = {"K"};
    second.set(b);
    a.keys.erase("horn");
    first.set(a);
    const auto keys = PlayerSettingsFile(file, log).settings().keys;
    EXPECT_EQ(keys, (std::map<std::string, std::vector<std::string>>{{"gas", {"I"}}, {"gear", {"K"}}}));
}

TEST(PlayerSettingsText, TheEdgesOfEachRangeAreAccepted) {
    for (const SettingRange& range : kSettingRanges) {
        for (int value : {range.min, range.max}) {
            const std::string text = std::string("{\"") + range.key + "\": " + std::to_string(value) + "}";
            const ParsedSettings parsed = parsePlayerSettings(text);
            ASSERT_TRUE(parsed.settings) << text << ": " << parsed.damage;
            EXPECT_EQ((*parsed.settings).*range.member, value) << text;
        }
    }
}

struct Damage {
    const char* name;
    std::string contents;
    const char* reason; // part of the reported cause
    friend std::ostream& operator<<(std::ostream& out, const Damage& d) { return out << d.name; }
};

// Each row is a settings file that must fall back to the defaults, not crash or half-apply.
const Damage kDamaged[] = {
    {"cut_off", R"({"musicVolume": 40, "uiSc)", "not valid JSON"}, // crash mid-write by another tool
    {"empty", "", "not valid JSON"},                               // nothing written
    {"array", "[40, 100]", "not an object"},                       // not an object
    {"volume_text", R"({"musicVolume": "40"})", "\"musicVolume\" is \"40\""},     // a number as text
    {"volume_fraction", R"({"effectsVolume": 0.5})", "\"effectsVolume\" is 0.5"}, // a fraction, not percent
    {"volume_high", R"({"musicVolume": 101})", "outside 0..100"},                 // above full volume
    {"scale_low", R"({"uiScale": 99})", "outside 100..200"},                      // below the design scale
    {"scale_high", R"({"uiScale": 201})", "outside 100..200"},                    // above double size
    {"window_zero", R"({"windowWidth": 0})", "outside 320..7680"},                // no window at all
    {"window_huge", R"({"windowHeight": 18446744073709551615})", "outside 240..4320"}, // beyond 64-bit signed
    {"fullscreen_number", R"({"fullscreen": 1})", "\"fullscreen\" is 1, not true or false"},
    {"render_scale_low", R"({"renderScale": 25})", "outside 50..100"}, // a quarter size would be a blur
    {"shadows_text", R"({"shadows": "off"})",
     "\"shadows\" is \"off\", not true or false"}, // a word, not a flag
    {"only_damage_counts", R"({"uiScale": 150, "musicVolume": -1})",
     "outside 0..100"}, // a good key beside a bad one
};

class DamagedSettingsFile : public testing::TestWithParam<Damage> {};

TEST_P(DamagedSettingsFile, FallsBackToDefaultsIsKeptAsideAndLeavesTheProgressAlone) {
    TempDir dir;
    const auto settingsFile = dir / "config" / "settings.json";
    const auto prefsFile = dir / "data" / "prefs.json";
    std::filesystem::create_directories(settingsFile.parent_path());
    writeText(settingsFile, GetParam().contents);
    Log log;
    {
        PreferenceStore progress(prefsFile, log);
        progress.setInt("LevelOpen", 7);
        progress.setInt("myCash", 1200);
    }
    const std::string progressBytes = readText(prefsFile);

    {
        PlayerSettingsFile settings(settingsFile, log);
        EXPECT_EQ(settings.settings(), PlayerSettings{});
    }
    EXPECT_EQ(linesContaining(log, "is damaged"), 1);
    EXPECT_EQ(linesContaining(log, GetParam().reason), 1) << (log.lines().empty() ? "" : log.lines().back());
    EXPECT_EQ(readText(dir / "config" / "settings.json.damaged-1"), GetParam().contents);
    EXPECT_FALSE(std::filesystem::exists(settingsFile));

    // The next start finds no file: the damage is reported once, not on every run.
    PlayerSettingsFile restarted(settingsFile, log);
    EXPECT_EQ(restarted.settings(), PlayerSettings{});
    EXPECT_EQ(linesContaining(log, "is damaged"), 1);

    EXPECT_EQ(readText(prefsFile), progressBytes);
    PreferenceStore progress(prefsFile, log);
    EXPECT_EQ(progress.getInt("LevelOpen"), 7);
    EXPECT_EQ(progress.getInt("myCash"), 1200);
}

INSTANTIATE_TEST_SUITE_P(Rows, DamagedSettingsFile, testing::ValuesIn(kDamaged),
                         [](const auto& row) { return std::string(row.param.name); });

TEST(PlayerSettingsFile, ASecondDamagedFileIsKeptBesideTheFirst) {
    TempDir dir;
    const auto file = dir / "settings.json";
    Log log;
    writeText(file, "{");
    PlayerSettingsFile first(file, log);
    writeText(file, "[]");
    PlayerSettingsFile second(file, log);
    EXPECT_EQ(readText(dir / "settings.json.damaged-1"), "{");
    EXPECT_EQ(readText(dir / "settings.json.damaged-2"), "[]");
}

TEST(PlayerSettingsFile, AFailedWriteIsLoggedAndTheValuesHoldForTheRun) {
    TempDir dir;
    Log log;
    PlayerSettingsFile settings(dir / "settings.json", log);
    // A directory where the lock file must go fails every write, as a full disk would.
    std::filesystem::remove(dir / "settings.json.lock");
    std::filesystem::create_directory(dir / "settings.json.lock");
    settings.set(changed());
    EXPECT_EQ(settings.settings(), changed());
    EXPECT_EQ(linesContaining(log, "Settings could not be saved to"), 1);
}

} // namespace
} // namespace engine
