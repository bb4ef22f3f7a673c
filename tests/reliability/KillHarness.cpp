// Crash-safe progress: starts the game headless with its kill-test writer, kills it with SIGKILL
// at random moments (most of them inside a write, since the writer does little else), starts it
// again, and checks after every kill that the preference file and the settings file hold, for
// each value, either the last one the game finished writing or the one it was writing: never a
// damaged file, an older value or a lost key.
//
//   hc_kill_harness GAME KILLS [SEED]
#include "ChildProcess.hpp"
#include "engine/platform/FileRead.hpp"
#include "engine/platform/PlayerSettings.hpp"
#include "engine/platform/PreferenceFile.hpp"

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <map>
#include <optional>
#include <random>
#include <sstream>
#include <sys/wait.h>

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// What the writer does to each value: one step on from the last, as StoreWriteLoop.cpp says.
struct Tracked {
    const char* key;
    int absent;           // the value the game reads when the key is missing
    int (*next)(int);
};
const Tracked kTracked[] = {
    {"LevelOpen", 0, [](int v) { return v + 1; }},
    {"myCash", 0, [](int v) { return v + 10; }},
    {"musicVolume", engine::PlayerSettings{}.musicVolume, [](int v) { return (v + 1) % 101; }},
};

using Values = std::map<std::string, int>;

[[noreturn]] void fail(const std::string& what, const fs::path& dir) {
    std::cerr << "kill harness: " << what << " (files kept in " << dir.string() << ")\n";
    std::exit(1);
}

// What the files hold now, read as the game reads them but without its fall-backs: a file that
// does not parse is a failure here, not a backup to play on with.
Values onDisk(const fs::path& prefsFile, const fs::path& settingsFile, const fs::path& dir) {
    Values values;
    const engine::FileContents prefs = engine::readWholeFile(prefsFile, engine::kSettingsFileLimit);
    if (prefs.status == engine::ReadStatus::Read) {
        const engine::ParsedPreferences parsed = engine::parsePreferences(prefs.bytes);
        if (!parsed.values) fail("the preference file is damaged: " + parsed.damage, dir);
        for (const auto& [key, value] : *parsed.values) values[key] = value;
    }
    const engine::FileContents settings = engine::readWholeFile(settingsFile, engine::kSettingsFileLimit);
    if (settings.status == engine::ReadStatus::Read) {
        const engine::ParsedSettings parsed = engine::parsePlayerSettings(settings.bytes);
        if (!parsed.settings) fail("the settings file is damaged: " + parsed.damage, dir);
        engine::PlayerSettings others = *parsed.settings;
        others.musicVolume = engine::PlayerSettings{}.musicVolume;
        if (!(others == engine::PlayerSettings{})) fail("a setting the writer never touches has changed", dir);
        values["musicVolume"] = parsed.settings->musicVolume;
    }
    for (const auto& entry : fs::directory_iterator(prefsFile.parent_path()))
        if (entry.path().filename().string().find(".damaged-") != std::string::npos)
            fail("the game found a damaged file and kept it aside as " + entry.path().string(), dir);
    return values;
}

// A temporary of a write the kill cut short, beside `file`.
bool leftTemporary(const fs::path& file) {
    const std::string prefix = file.filename().string() + ".tmp";
    std::error_code notYetMade;
    for (const auto& entry : fs::directory_iterator(file.parent_path(), notYetMade))
        if (entry.path().filename().string().starts_with(prefix)) return true;
    return false;
}

const Tracked* tracked(const std::string& key) {
    for (const Tracked& t : kTracked)
        if (key == t.key) return &t;
    return nullptr;
}

int valueOf(const Values& values, const Tracked& t) {
    const auto found = values.find(t.key);
    return found == values.end() ? t.absent : found->second;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::cerr << "usage: hc_kill_harness GAME KILLS [SEED]\n";
        return 2;
    }
    const std::string game = argv[1];
    const int kills = std::atoi(argv[2]);
    const unsigned seed = argc > 3 ? static_cast<unsigned>(std::atoi(argv[3])) : std::random_device{}();

    std::string pattern = (fs::temp_directory_path() / "hc-kill-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) {
        std::cerr << "kill harness: cannot make a scratch directory\n";
        return 2;
    }
    const fs::path dir = pattern;
    // The game's own directories point into the scratch directory, never at the player's.
    ::setenv("XDG_DATA_HOME", (dir / "data").c_str(), 1);
    ::setenv("XDG_STATE_HOME", (dir / "state").c_str(), 1);
    ::setenv("XDG_CONFIG_HOME", (dir / "config").c_str(), 1);
    const fs::path prefsFile = dir / "data" / "harlow-courier" / "prefs.json";
    const fs::path settingsFile = dir / "config" / "harlow-courier" / engine::PlayerSettingsFile::kFileName;
    fs::create_directories(prefsFile.parent_path());

    std::mt19937 random(seed);
    // Most kills come while the writer writes; one in eight comes at any moment of its start.
    std::uniform_int_distribution<int> afterStartUs(0, 60000);
    std::uniform_int_distribution<int> duringStartUs(0, 30000);
    std::bernoulli_distribution killDuringStart(1.0 / 8);

    Values known = onDisk(prefsFile, settingsFile, dir);
    long writes = 0;
    int insideWrite = 0;
    for (int k = 1; k <= kills; ++k) {
        const std::string at = "kill " + std::to_string(k) + " of " + std::to_string(kills) + " (seed " +
                               std::to_string(seed) + ")";
        reliability::ChildProcess child({game, "--headless", "--prefs", prefsFile.string(), "--store-write-loop"});
        std::vector<std::string> lines;
        if (killDuringStart(random)) {
            if (auto line = child.readLine(Clock::now() + std::chrono::microseconds(duringStartUs(random))))
                lines.push_back(*line);
        } else {
            const auto started = child.readLine(Clock::now() + std::chrono::seconds(30));
            if (!started) fail(at + ": the game never said it started", dir);
            lines.push_back(*started);
            const auto deadline = Clock::now() + std::chrono::microseconds(afterStartUs(random));
            while (auto line = child.readLine(deadline)) lines.push_back(*line);
        }
        const int status = child.killAndWait();
        if (!WIFSIGNALED(status) || WTERMSIG(status) != SIGKILL)
            fail(at + ": the game ended by itself before the kill (wait status " + std::to_string(status) + ")", dir);
        for (const std::string& line : child.drain()) lines.push_back(line);

        for (const std::string& line : lines) {
            std::istringstream words(line);
            std::string first;
            words >> first;
            const bool start = first == "start";
            std::string key = first;
            int value = 0;
            while ((!start || words >> key) && words >> value) {
                const Tracked* t = tracked(key);
                if (!t) fail(at + ": the game reported an unknown value: " + line, dir);
                if (start && value != valueOf(known, *t))
                    fail(at + ": the game started with " + key + " " + std::to_string(value) + ", but the files held " +
                             std::to_string(valueOf(known, *t)),
                         dir);
                if (!start) {
                    known[key] = value;
                    ++writes;
                    break;
                }
            }
        }

        if (leftTemporary(prefsFile) || leftTemporary(settingsFile)) ++insideWrite;
        const Values now = onDisk(prefsFile, settingsFile, dir);
        for (const Tracked& t : kTracked) {
            const int before = valueOf(known, t);
            const int after = valueOf(now, t);
            if (after != before && after != t.next(before))
                fail(at + ": " + t.key + " is " + std::to_string(after) + " after the kill; the game had written " +
                         std::to_string(before) + " and was at most writing " + std::to_string(t.next(before)),
                     dir);
            if (known.contains(t.key) && !now.contains(t.key))
                fail(at + ": " + t.key + " is gone after the kill", dir);
        }
        known = now;
    }
    std::cout << "kill harness: " << kills << " kills survived (" << insideWrite
              << " left a half-written temporary file), " << writes << " completed writes; LevelOpen "
              << valueOf(known, kTracked[0]) << ", myCash " << valueOf(known, kTracked[1]) << ", musicVolume "
              << valueOf(known, kTracked[2]) << " (seed " << seed << ")\n";
    fs::remove_all(dir);
    return 0;
}
