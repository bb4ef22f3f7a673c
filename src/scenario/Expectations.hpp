#pragma once

// Checking one expectation against the host's engine, as `expect` and `until` do.

#include "scenario/Command.hpp"
#include "scenario/LogTally.hpp"
#include "scenario/ScenarioHost.hpp"

#include <string>

namespace scenario {

struct Outcome {
    enum class Kind {
        Holds,
        Fails,       // the engine shows something else, or a reference finds nothing
        CannotCheck, // the host could not answer, or the expected value does not fit the field
    };
    Kind kind = Kind::Holds;
    std::string got; // what the engine shows, or why it could not be checked
};

// Log expectations look at the lines counted since the last `log clear`.
Outcome checkExpectation(ScenarioHost& host, const Expectation& expectation, const LogTally& log);

} // namespace scenario
