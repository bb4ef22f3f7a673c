// Two games saving on one data directory: starts two headless writers (StoreWriteLoop.hpp,
// writers 1 and 2), each storing its own preference key and its own setting as fast as it can,
// and meanwhile reads both files over and over. Every read must find a whole file that parses,
// holding for each writer at least the value that writer had reported done before the read
// began (never an empty, damaged or stale file, and never a value going back); at the end each
// writer's last value must be in both files, so neither writer's saves lost the other's.
//
//   hc_two_writers GAME SECONDS
#include "ChildProcess.hpp"
#include "engine/platform/FileRead.hpp"
#include "engine/platform/PlayerSettings.hpp"
#include "engine/platform/PreferenceFile.hpp"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <sstream>

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

struct Writer {
    const char* key;     // its preference key
    const char* setting; // its setting, a whole number that wraps within its range
    long key_done = -1;  // the last value it reported stored; -1: none yet
    int setting_done = -1;
    long saves = 0;
};

[[noreturn]] void fail(const std::string& what, const fs::path& dir) {
    std::cerr << "two writers: " << what << " (files kept in " << dir.string() << ")\n";
    std::exit(1);
}

const engine::SettingRange& rangeOf(const std::string& key) {
    for (const engine::SettingRange& range : engine::kSettingRanges)
        if (key == range.key) return range;
    std::abort();
}

// Takes "KEY VALUE" and "start KEY VALUE KEY VALUE" lines.
void record(Writer& w, const std::string& line, const fs::path& dir) {
    std::istringstream words(line);
    std::string key;
    long value = 0;
    words >> key;
    if (key == "start") words >> key;
    do {
        if (!(words >> value)) fail("a writer said something else: " + line, dir);
        if (key == w.key) {
            w.key_done = value;
            ++w.saves;
        } else if (key == w.setting) {
            w.setting_done = static_cast<int>(value);
        } else {
            fail("a writer reported a value not its own: " + line, dir);
        }
    } while (words >> key);
}

// How far `now` is past `done` on the setting's wrapping count; beyond half the range, behind it.
bool settingIsBehind(int now, int done, const engine::SettingRange& range) {
    const int span = range.max - range.min + 1;
    const int ahead = ((now - done) % span + span) % span;
    return ahead > span / 2;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::cerr << "usage: hc_two_writers GAME SECONDS\n";
        return 2;
    }
    const std::string game = argv[1];
    const int seconds = std::atoi(argv[2]);

    std::string pattern = (fs::temp_directory_path() / "hc-two-writers-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) {
        std::cerr << "two writers: cannot make a scratch directory\n";
        return 2;
    }
    const fs::path dir = pattern;
    ::setenv("XDG_DATA_HOME", (dir / "data").c_str(), 1);
    ::setenv("XDG_STATE_HOME", (dir / "state").c_str(), 1);
    ::setenv("XDG_CONFIG_HOME", (dir / "config").c_str(), 1);
    const fs::path prefsFile = dir / "data" / "harlow-courier" / "prefs.json";
    const fs::path settingsFile = dir / "config" / "harlow-courier" / engine::PlayerSettingsFile::kFileName;
    fs::create_directories(prefsFile.parent_path());

    Writer writers[] = {{"writer1", "windowWidth"}, {"writer2", "windowHeight"}};
    reliability::ChildProcess one({game, "--headless", "--prefs", prefsFile.string(), "--store-writer", "1"});
    reliability::ChildProcess two({game, "--headless", "--prefs", prefsFile.string(), "--store-writer", "2"});
    reliability::ChildProcess* children[] = {&one, &two};
    for (int i = 0; i < 2; ++i) {
        const auto started = children[i]->readLine(Clock::now() + std::chrono::seconds(30));
        if (!started || !started->starts_with("start "))
            fail("writer " + std::to_string(i + 1) + " never started", dir);
        record(writers[i], *started, dir);
        // What it read, not what it stored: its key is absent until its first save.
        writers[i].key_done = -1;
        writers[i].saves = 0;
    }

    long prefsReads = 0;
    long settingsReads = 0;
    long seenKey[2] = {-1, -1};
    const auto until = Clock::now() + std::chrono::seconds(seconds);
    while (Clock::now() < until) {
        for (int i = 0; i < 2; ++i)
            while (auto line = children[i]->readLine(Clock::now()))
                record(writers[i], *line, dir);
        // What each writer had finished before these reads began.
        Writer done[2] = {writers[0], writers[1]};

        const engine::FileContents prefs = engine::readWholeFile(prefsFile, engine::kSettingsFileLimit);
        if (prefs.status == engine::ReadStatus::Read) {
            ++prefsReads;
            const engine::ParsedPreferences parsed = engine::parsePreferences(prefs.bytes);
            if (!parsed.values)
                fail("a read found the preference file damaged (" + parsed.damage + ", " +
                         std::to_string(prefs.bytes.size()) + " bytes)",
                     dir);
            for (int i = 0; i < 2; ++i) {
                const auto found = parsed.values->find(done[i].key);
                const long value = found == parsed.values->end() ? -1 : found->second;
                if (value < done[i].key_done)
                    fail("a read found " + std::string(done[i].key) + " " + std::to_string(value) +
                             " after the writer had stored " + std::to_string(done[i].key_done),
                         dir);
                if (value < seenKey[i]) fail(std::string(done[i].key) + " went back", dir);
                seenKey[i] = value;
            }
        } else if (done[0].key_done > 0 || done[1].key_done > 0) {
            fail("a read after a finished save found no preference file: " + prefs.error, dir);
        }

        const engine::FileContents settings = engine::readWholeFile(settingsFile, engine::kSettingsFileLimit);
        if (settings.status == engine::ReadStatus::Read) {
            ++settingsReads;
            const engine::ParsedSettings parsed = engine::parsePlayerSettings(settings.bytes);
            if (!parsed.settings)
                fail("a read found the settings file damaged (" + parsed.damage + ", " +
                         std::to_string(settings.bytes.size()) + " bytes)",
                     dir);
            for (const Writer& w : done) {
                const engine::SettingRange& range = rangeOf(w.setting);
                const int value = (*parsed.settings).*range.member;
                if (settingIsBehind(value, w.setting_done, range))
                    fail("a read found " + std::string(w.setting) + " " + std::to_string(value) +
                             " after the writer had stored " + std::to_string(w.setting_done),
                         dir);
            }
        }
    }
    for (reliability::ChildProcess* child : children)
        child->killAndWait();
    for (int i = 0; i < 2; ++i)
        for (const std::string& line : children[i]->drain())
            record(writers[i], line, dir);

    // Each writer's last value, or the one the kill cut short, is in both files.
    const engine::ParsedPreferences prefs =
        engine::parsePreferences(engine::readWholeFile(prefsFile, engine::kSettingsFileLimit).bytes);
    const engine::ParsedSettings settings =
        engine::parsePlayerSettings(engine::readWholeFile(settingsFile, engine::kSettingsFileLimit).bytes);
    if (!prefs.values || !settings.settings) fail("a file is damaged after the writers were killed", dir);
    for (const Writer& w : writers) {
        const long value = prefs.values->contains(w.key) ? prefs.values->at(w.key) : -1;
        if (value != w.key_done && value != w.key_done + 1)
            fail(std::string(w.key) + " is " + std::to_string(value) + " at the end, but its writer stored " +
                     std::to_string(w.key_done),
                 dir);
        const engine::SettingRange& range = rangeOf(w.setting);
        const int setting = (*settings.settings).*range.member;
        const int next = w.setting_done >= range.max ? range.min : w.setting_done + 1;
        if (setting != w.setting_done && setting != next)
            fail(std::string(w.setting) + " is " + std::to_string(setting) +
                     " at the end, but its writer stored " + std::to_string(w.setting_done),
                 dir);
    }
    for (const auto& entry : fs::recursive_directory_iterator(dir))
        if (entry.path().filename().string().find(".damaged-") != std::string::npos)
            fail("a writer found a damaged file and kept it aside as " + entry.path().string(), dir);

    std::cout << "two writers: " << seconds << " s, " << writers[0].saves << " and " << writers[1].saves
              << " saves of progress (each followed by a settings save), " << prefsReads
              << " reads of the preference file and " << settingsReads
              << " of the settings file; none empty, damaged or stale, nothing lost\n";
    fs::remove_all(dir);
    return 0;
}
