// The fuzz checks on the repository's own files and on the inputs that once broke a parser, in
// the ordinary (and the sanitizer) test run.
#include "FuzzInputs.hpp"

#include "app/GameRuntime.hpp"
#include "engine/platform/BuildSettings.hpp"
#include "engine/platform/PlayerSettings.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

namespace {

using Check = std::function<void(std::string_view)>;

// Binary mode hands the bytes over unchanged; a file that cannot be opened reads as empty text.
std::string readAll(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// All the openings come first, then as many closings, so the text is balanced: depth 2 with
// brackets gives [[]].
std::string nested(int depth, const std::string& open, const std::string& close) {
    std::string text;
    for (int i = 0; i < depth; ++i) text += open;
    for (int i = 0; i < depth; ++i) text += close;
    return text;
}

struct SeedFolder {
    const char* check;
    Check run;
    const char* folder; // below the source tree, searched recursively
    // Compared with path::extension(), so it includes the dot.
    const char* extension;
};

// A check passes by returning; an exception that leaves it fails the file named in the trace, and
// the loop goes on.
TEST(FuzzReplay, EveryFileOfTheRepositoryPassesItsCheck) {
    const SeedFolder folders[] = {
        {"sceneFile", fuzz::sceneFile, "scenes", ".json"},
        {"preferenceFile", fuzz::preferenceFile, "fuzz/seeds/preference_file", ".json"},
        {"scenarioFile", fuzz::scenarioFile, "tests/scenarios", ".scenario"},
        {"buildSettings", fuzz::buildSettings, "config", ".json"},
        {"playerSettings", fuzz::playerSettings, "fuzz/seeds/player_settings", ".json"},
    };
    for (const SeedFolder& f : folders) {
        int files = 0;
        // A folder that does not exist throws here and fails the whole test.
        for (const auto& entry : std::filesystem::recursive_directory_iterator(std::filesystem::path(HC_SOURCE_DIR) / f.folder)) {
            if (!entry.is_regular_file() || entry.path().extension() != f.extension) continue;
            SCOPED_TRACE(std::string(f.check) + " on " + entry.path().string());
            EXPECT_NO_THROW(f.run(readAll(entry.path())));
            ++files;
        }
        // Without this count, a folder with no matching file would pass with nothing checked.
        EXPECT_GT(files, 0) << "no seed files in " << f.folder;
    }
}

// Deep nesting in every JSON file the game reads; all but the preference row once crashed
// with a stack overflow.
struct Regression {
    const char* what;
    Check run;
    std::string input;
};

// A stack overflow is no exception that EXPECT_NO_THROW could catch: it would end the whole test
// program. Each input is well-formed apart from its depth, so depth alone is what gets tested.
TEST(FuzzReplay, DeeplyNestedTextEndsInAnError) {
    const Regression cases[] = {
        // The error message showed the entry, and showing it recursed once per level.
        {"a scene object entry nested 100000 lists deep", fuzz::sceneFile,
         "{\"objects\":[" + nested(100000, "[", "]") + "]}"},
        // The builder recursed once per level of children.
        {"scene objects nested 20000 children deep", fuzz::sceneFile,
         "{\"objects\":[" + nested(20000, "{\"name\":\"a\",\"children\":[", "]}") + "]}"},
        {"a build setting nested 100000 lists deep", fuzz::buildSettings,
         "{\"bannerAdUnitId\":" + nested(100000, "[", "]") + "}"},
        {"a player setting nested 100000 lists deep", fuzz::playerSettings,
         "{\"musicVolume\":" + nested(100000, "[", "]") + "}"},
        {"a preference nested 100000 lists deep", fuzz::preferenceFile,
         "{\"LevelOpen\":" + nested(100000, "[", "]") + "}"},
    };
    for (const Regression& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_NO_THROW(c.run(c.input));
    }
}

TEST(FuzzReplay, TooDeepSceneFileIsALoadErrorNamingTheFile) {
    app::RuntimeOptions options;
    options.dataDir = HC_SOURCE_DIR;
    app::GameRuntime runtime(options);
    const std::filesystem::path file = std::filesystem::temp_directory_path() / "hc-too-deep-scene.json";
    // The unnamed stream is closed at the end of this statement, so the file is complete before
    // buildFile reads it. Its 200 levels are well past the limit of 128.
    std::ofstream(file) << "{\"objects\":[" << nested(200, "{\"name\":\"a\",\"children\":[", "]}") << "]}";
    try {
        runtime.sceneFiles().buildFile(runtime.engine(), file, 3);
        // Reached only when no exception came, which would otherwise let the test pass unnoticed.
        ADD_FAILURE() << "a scene nested 200 objects deep loaded";
    } catch (const engine::SceneLoadError& e) {
        const std::string message = e.what();
        // Each level is named a, so the path in the message repeats it. Only the start and the end
        // are compared, leaving open how many levels the path shows.
        EXPECT_TRUE(message.starts_with(file.string() + ": object \"a/a/a/")) << message;
        EXPECT_TRUE(message.ends_with(": nests deeper than 128 levels")) << message;
    }
    // Runs after a SceneLoadError and after an unexpected success alike.
    std::filesystem::remove(file);
}

// The text is handed over directly; shipped.json is just the name that the error message must
// begin with. The limit here is 16, so 40 levels are enough.
TEST(FuzzReplay, TooDeepBuildSettingsAreASettingsError) {
    try {
        engine::BuildSettings::parse("{\"appId\":" + nested(40, "[", "]") + "}", "shipped.json");
        ADD_FAILURE() << "settings nested 40 lists deep were read";
    } catch (const engine::BuildSettingsError& e) {
        EXPECT_STREQ(e.what(), "shipped.json: nests deeper than 16 levels");
    }
}

// Unlike the build settings, this parser reports the problem in its result instead of throwing: no
// settings, and the reason in `damage`. Its limit is 32, which 40 levels exceed.
TEST(FuzzReplay, TooDeepPlayerSettingsAreDamaged) {
    const engine::ParsedSettings parsed = engine::parsePlayerSettings("{\"uiScale\":" + nested(40, "[", "]") + "}");
    EXPECT_FALSE(parsed.settings);
    EXPECT_EQ(parsed.damage, "nests deeper than 32 levels");
}

} // namespace
