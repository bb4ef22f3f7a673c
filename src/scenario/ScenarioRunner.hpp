#pragma once

// `harlow-courier scenario FILE...`: runs scenario files and reports as the file format says.

#include "scenario/ScenarioHost.hpp"

#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace scenario {

enum ExitStatus : int {
    AllHeld = 0,       // every expectation held
    SomeFailed = 1,    // an expectation or a check failed
    NotUnderstood = 2, // a file could not be read or a line could not be understood
};

// Each file is read and parsed whole first; a file with a line that cannot be understood is not
// run at all (every such line is reported as FILE:LINE), and the other files still run. Each file
// that runs gets a fresh host from makeHost. Prints one line per failure and, as the very last
// line, "N passed, M failed" over all files. Returns an ExitStatus; NotUnderstood wins over
// SomeFailed. With `hashes`, the state hash at the end of each file that ran is written there as
// "HASH  FILE" ("none" when the host cannot tell). With `sightLimit`, each file that ran also
// prints how often level geometry stood between the following camera and its target, and counts
// one more check: no such run of frames lasted longer than `sightLimit` seconds.
int runScenarioFiles(const std::vector<std::string>& files,
                     const std::function<std::unique_ptr<ScenarioHost>()>& makeHost, std::ostream& out,
                     std::ostream* hashes = nullptr, std::optional<double> sightLimit = std::nullopt);

} // namespace scenario
