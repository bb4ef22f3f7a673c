/*
 * Tests where the game's directories land for a given set of variables. The environment is passed
 * in as a lookup function, so a test supplies its own map in place of the process's variables.
 * Asking for a directory also creates it, so the paths lie in temporary directories and a
 * directory that cannot be made is an error at that call.
 */
#include "engine/platform/Paths.hpp"

#include "support/TempDir.hpp"

#include <gtest/gtest.h>
#include <map>

namespace engine {
namespace {

// Captures the map by value, since the returned function outlives the argument. An unset name
// gives nullopt and an empty variable gives an empty string, two cases that must both lead to the
// fallback.
Paths::Environment environment(std::map<std::string, std::string> variables) {
    return [variables](const std::string& name) -> std::optional<std::string> {
        const auto found = variables.find(name);
        if (found == variables.end()) return std::nullopt;
        return found->second;
    };
}

TEST(Paths, XdgVariablesComeFirst) {
    support::TempDir dir;
    const auto paths = Paths::fromEnvironment(environment({
        {"XDG_DATA_HOME", (dir / "data").string()},
        {"XDG_STATE_HOME", (dir / "state").string()},
        {"XDG_CONFIG_HOME", (dir / "config").string()},
        {"HOME", (dir / "home").string()},
    }));
    EXPECT_EQ(paths.dataDir(), dir / "data/harlow-courier");
    EXPECT_EQ(paths.stateDir(), dir / "state/harlow-courier");
    EXPECT_EQ(paths.configDir(), dir / "config/harlow-courier");
    EXPECT_EQ(paths.preferencesFile(), dir / "data/harlow-courier/prefs.json");
    EXPECT_EQ(paths.logFile(), dir / "state/harlow-courier/harlow-courier.log");
    EXPECT_TRUE(std::filesystem::is_directory(dir / "data/harlow-courier"));
    // HOME was set but not needed, so nothing may be made under it.
    EXPECT_FALSE(std::filesystem::exists(dir / "home"));
}

TEST(Paths, HomeIsTheFallbackForUnsetEmptyOrRelativeVariables) {
    support::TempDir dir;
    // Three cases in one: data is empty, state is relative and config is not set at all.
    const auto paths = Paths::fromEnvironment(environment({
        {"XDG_DATA_HOME", ""},
        {"XDG_STATE_HOME", "relative/state"},
        {"HOME", dir.path().string()},
    }));
    EXPECT_EQ(paths.dataDir(), dir / ".local/share/harlow-courier");
    EXPECT_EQ(paths.stateDir(), dir / ".local/state/harlow-courier");
    EXPECT_EQ(paths.configDir(), dir / ".config/harlow-courier");
}

TEST(Paths, WithoutHomeOrVariablesTheErrorNamesThem) {
    try {
        Paths::fromEnvironment(environment({}));
        ADD_FAILURE() << "no directory, yet no error";
    } catch (const std::runtime_error& error) {
        EXPECT_NE(std::string(error.what()).find("XDG_DATA_HOME nor HOME"), std::string::npos)
            << error.what();
    }
}

TEST(Paths, ADirectoryThatCannotBeMadeIsNamed) {
    support::TempDir dir;
    support::writeText(dir / "occupied", "a file");
    // Built outside the try block, so the expected error has to come from dataDir() and not from
    // the constructor.
    const Paths paths(dir / "occupied/data", dir / "state", dir / "config");
    try {
        paths.dataDir();
        ADD_FAILURE() << "a directory inside a file was made";
    } catch (const std::runtime_error& error) {
        EXPECT_NE(std::string(error.what()).find((dir / "occupied/data").string()), std::string::npos)
            << error.what();
    }
}

} // namespace
} // namespace engine
