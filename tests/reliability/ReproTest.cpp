// The game run as a player runs it, against the files and set-ups that once hung it, crashed it,
// renamed what it should not have, or lost progress. Each test makes its own small fixture.
#include "ChildProcess.hpp"
#include "HostileFiles.hpp"
#include "engine/platform/FileLock.hpp"

#include <fstream>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/wait.h>

namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;
using Clock = std::chrono::steady_clock;

struct Ended {
    int status = 0;     // the raw wait status
    std::string output; // standard output and error
    bool exited(int code) const { return WIFEXITED(status) && WEXITSTATUS(status) == code; }
};

void writeText(const fs::path& file, const std::string& text) {
    std::ofstream(file, std::ios::binary) << text;
}

std::string readText(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class Repro : public ::testing::Test {
  protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "hc-repro-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        dir = pattern;
        // The player's own directories stay untouched: everything goes into the scratch directory.
        ::setenv("XDG_DATA_HOME", (dir / "data").c_str(), 1);
        ::setenv("XDG_STATE_HOME", (dir / "state").c_str(), 1);
        ::setenv("XDG_CONFIG_HOME", (dir / "config").c_str(), 1);
        ::unsetenv("HC_DATA_DIR");
    }
    void TearDown() override {
        std::error_code ignored;
        fs::remove_all(dir, ignored);
    }

    // Runs the game to its end; a game still running after a minute has hung and is killed.
    Ended run(const std::vector<std::string>& args, reliability::ChildProcess::Options options = {}) {
        std::vector<std::string> argv{HC_GAME};
        argv.insert(argv.end(), args.begin(), args.end());
        options.withErrors = true;
        reliability::ChildProcess game(argv, options);
        Ended ended;
        const auto deadline = Clock::now() + std::chrono::minutes(1);
        while (auto line = game.readLine(deadline))
            ended.output += *line + "\n";
        if (Clock::now() >= deadline) {
            ADD_FAILURE() << "the game hung: harlow-courier " << ::testing::PrintToString(args);
            ended.status = game.killAndWait();
        } else {
            ended.status = game.wait();
        }
        return ended;
    }

    // A data directory of our own for `check`: the shipped settings and materials, and these scenes.
    void useDataDir(const std::vector<std::pair<std::string, std::string>>& files) {
        const fs::path data = dir / "game";
        fs::create_directories(data / "config");
        fs::create_directories(data / "scenes" / "prefabs");
        fs::copy_file(fs::path(HC_SOURCE_DIR) / "config" / "build-settings.json",
                      data / "config" / "build-settings.json");
        fs::copy_file(fs::path(HC_SOURCE_DIR) / "scenes" / "materials.json",
                      data / "scenes" / "materials.json");
        for (const auto& [name, text] : files)
            writeText(data / "scenes" / name, text);
        ::setenv("HC_DATA_DIR", data.c_str(), 1);
    }

    fs::path dir;
};

class HostilePreferenceFile : public Repro, public ::testing::WithParamInterface<hostile::File> {};

// Once renamed /dev/null aside with no word, hung on a FIFO, ate gigabytes from /dev/zero and
// took minutes over a 2 GB file.
TEST_P(HostilePreferenceFile, StopsTheGameWithAClearErrorAndIsLeftAsItWas) {
    const fs::path prefs = dir / "prefs.json";
    GetParam().make(prefs);
    const std::string before = hostile::describe(prefs);

    const Ended ended = run({"--headless", "--frames", "2", "--prefs", prefs.string()});
    EXPECT_TRUE(ended.exited(1)) << ended.output;
    EXPECT_THAT(ended.output, HasSubstr("the preference file cannot be used"));
    EXPECT_THAT(ended.output, HasSubstr(prefs.string()));
    EXPECT_THAT(ended.output, HasSubstr(GetParam().reason));
    EXPECT_EQ(hostile::describe(prefs), before);
    EXPECT_FALSE(fs::exists(dir / "prefs.json.damaged-1"));
}

INSTANTIATE_TEST_SUITE_P(Files, HostilePreferenceFile, ::testing::ValuesIn(hostile::files()),
                         [](const auto& row) { return std::string(row.param.name); });

class HostilePrefab : public Repro, public ::testing::WithParamInterface<hostile::File> {};

TEST_P(HostilePrefab, IsAnErrorOfTheSceneCheck) {
    useDataDir({{"03-town.json", R"({"objects": [{"name": "Town", "children": [{"prefab": "odd"}]}]})"}});
    GetParam().make(dir / "game" / "scenes" / "prefabs" / "odd.json");
    const Ended ended = run({"check"});
    EXPECT_TRUE(ended.exited(1)) << ended.output;
    EXPECT_THAT(ended.output, HasSubstr("prefabs/odd.json: " + std::string(GetParam().reason)));
    EXPECT_THAT(ended.output, HasSubstr("1 scene files, 1 with errors"));
}

INSTANTIATE_TEST_SUITE_P(Files, HostilePrefab, ::testing::ValuesIn(hostile::files()),
                         [](const auto& row) { return std::string(row.param.name); });

// 1e400 once aborted the check (exit 134), layer 4294967301 passed as layer 5, and prefabs of ten
// times ten never finished loading.
TEST_F(Repro, TheSceneCheckReportsNumbersNoFieldHoldsAndPrefabsThatMultiply) {
    std::vector<std::pair<std::string, std::string>> files = {
        {"03-far.json",
         R"({"objects": [{"name": "Town", "children": [{"name": "Van", "position": [1e400, 0, 0]}]}]})"},
        {"04-layer.json", R"({"objects": [{"name": "Van", "layer": 4294967301}]})"},
        {"05-fan.json", R"({"objects": [{"prefab": "fan0"}]})"},
        {"prefabs/fan6.json", R"({"object": {"name": "leaf"}})"},
    };
    for (int level = 0; level < 6; ++level) {
        std::string children;
        for (int i = 0; i < 10; ++i)
            children += (i ? ", " : "") + ("{\"prefab\": \"fan" + std::to_string(level + 1) + "\"}");
        files.emplace_back("prefabs/fan" + std::to_string(level) + ".json",
                           R"({"object": {"name": "n", "children": [)" + children + "]}}");
    }
    useDataDir(files);
    const Ended ended = run({"check"});
    EXPECT_TRUE(ended.exited(1)) << ended.output;
    EXPECT_THAT(ended.output,
                HasSubstr("03-far.json: object \"Town/Van\": field \"position\": the number 1e400 is "
                          "beyond the range of a double"));
    EXPECT_THAT(ended.output,
                HasSubstr("04-layer.json: object \"Van\": \"layer\" must be a whole number from 0 to "
                          "31, got 4294967301"));
    EXPECT_THAT(ended.output, HasSubstr("the scene and its prefabs build more than 50000 objects"));
    EXPECT_THAT(ended.output, HasSubstr("3 scene files, 3 with errors"));
}

// The first save once replaced the link with a regular file, and the target kept the old progress.
TEST_F(Repro, ALinkedPreferenceFileIsWrittenThroughToItsTarget) {
    fs::create_directories(dir / "synced");
    writeText(dir / "synced" / "progress.json", "{\"myCash\": 700}\n");
    fs::create_symlink(dir / "synced" / "progress.json", dir / "prefs.json");
    // The level selection opens level 1 in a fresh progress: a save at once.
    const Ended ended =
        run({"--headless", "--scene", "2", "--frames", "3", "--prefs", (dir / "prefs.json").string()});
    EXPECT_TRUE(ended.exited(0)) << ended.output;
    EXPECT_TRUE(fs::is_symlink(dir / "prefs.json"));
    EXPECT_EQ(readText(dir / "synced" / "progress.json"), "{\n  \"LevelOpen\": 1,\n  \"myCash\": 700\n}\n");
}

// `ulimit -f 0` once killed the game with SIGXFSZ at its first save.
TEST_F(Repro, AFileSizeLimitIsAWriteErrorThatTheGameSurvives) {
    const fs::path prefs = dir / "prefs.json";
    reliability::ChildProcess::Options noFileBytes;
    noFileBytes.maxFileBytes = 0;
    const Ended ended =
        run({"--headless", "--scene", "2", "--frames", "3", "--log", "--prefs", prefs.string()}, noFileBytes);
    EXPECT_TRUE(ended.exited(0)) << (WIFSIGNALED(ended.status)
                                         ? "killed by signal " + std::to_string(WTERMSIG(ended.status))
                                         : ended.output);
    EXPECT_THAT(ended.output, HasSubstr("Preferences could not be saved to " + prefs.string()));
    EXPECT_THAT(ended.output, HasSubstr("File too large"));
    EXPECT_FALSE(fs::exists(prefs));
}

// An empty scenario file once passed with exit 0.
TEST_F(Repro, AScenarioFileThatChecksNothingFails) {
    const fs::path empty = dir / "empty.scenario";
    writeText(empty, "");
    const Ended ended = run({"scenario", empty.string()});
    EXPECT_TRUE(ended.exited(1)) << ended.output;
    EXPECT_EQ(ended.output,
              empty.string() + ":1: expected at least one expect or until, got none\n0 passed, 1 failed\n");
}

TEST_F(Repro, ASecondCopyOnTheSameProgressSaysAnotherIsRunning) {
    const fs::path prefs = dir / "prefs.json";
    reliability::ChildProcess first(
        {HC_GAME, "--headless", "--frames", "100000000", "--prefs", prefs.string()});
    // Waits until the first copy holds its claim, as the second copy will find it.
    const fs::path inUse = dir / "prefs.json.in-use";
    const auto deadline = Clock::now() + std::chrono::seconds(30);
    while (!engine::FileLock(inUse, std::chrono::milliseconds(0)).busy() && Clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));

    const Ended second = run({"--headless", "--frames", "2", "--prefs", prefs.string()});
    EXPECT_TRUE(second.exited(1)) << second.output;
    EXPECT_THAT(second.output,
                HasSubstr("another copy of the game is running with the progress in " + prefs.string()));
    first.killAndWait();

    // With the first copy gone, the next one plays.
    EXPECT_TRUE(run({"--headless", "--frames", "2", "--prefs", prefs.string()}).exited(0));
}

} // namespace
