#pragma once

#include <optional>
#include <string>
#include <vector>

namespace app {

struct PlayOptions {
    int scene = 0;
    bool touch = false;
    std::string size;
    bool fullscreen = false;
    std::string prefsFile;
    bool logToTerminal = false;
    bool headless = false;
    std::optional<long> frames;
    std::string screenshot;
    std::string record; // a scenario file that the play is written to
    bool unlockAll = false; // open every level in the stored progress first (asks on the terminal)
    int storeWriter = -1;   // 0 and up: that writer of StoreWriteLoop.hpp instead of play
};

// The command line's three ways in; each returns the process exit status.
int play(const char* argv0, const PlayOptions& options);
// With a hash file, the state hash at the end of each file is written there; with a sight limit,
// the following cameras' line of sight is checked too (see runScenarioFiles).
int runScenarios(const char* argv0, const std::vector<std::string>& files, bool show,
                 const std::string& hashFile, std::optional<double> sightLimit);
int checkScenes(const char* argv0);

} // namespace app
