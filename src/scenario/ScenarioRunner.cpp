/*
 * Takes scenario files one after another: reads and parses each, starts a host for it, plays its
 * commands through FileRunner and then adds the checks that concern the file as a whole. Two
 * results are kept apart: one Tally shared by all files counts checks, and a flag records input
 * that could not be read or understood. Together they decide the exit status.
 */
#include "scenario/ScenarioRunner.hpp"

#include "engine/platform/FileRead.hpp"
#include "scenario/FileRunner.hpp"
#include "scenario/Format.hpp"
#include "scenario/Parser.hpp"

#include <algorithm>
#include <cmath>
#include <exception>
#include <stdexcept>

namespace scenario {
namespace {

// A file that checks nothing would pass whatever the game did.
bool checksSomething(const ParsedScenario& parsed) {
    return std::any_of(parsed.commands.begin(), parsed.commands.end(), [](const Command& command) {
        return std::holds_alternative<Expect>(command.body) || std::holds_alternative<Until>(command.body);
    });
}

// To the millisecond: frame times add up with rounding.
std::string seconds(double s) {
    // A sum such as 0.1 + 0.2 prints as 0.3. This is for messages; checkSight compares the
    // unrounded values.
    return formatNumber(std::round(s * 1000.0) / 1000.0);
}

// Adds exactly one check to the tally, whichever way it returns. A host without a sight record
// fails it, so a limit that was asked for is not silently skipped.
void checkSight(ScenarioHost& host, const std::string& file, double limit, std::ostream& out, Tally& tally) {
    const std::optional<SightRecord> sight = host.sight();
    if (!sight) {
        out << file << ": expected the line of sight to be watched, got a host that cannot watch it\n";
        ++tally.failed;
        return;
    }
    out << file << ": line of sight: " << sight->blockedFrames << " of " << sight->followedFrames
        << " followed frames blocked, the longest run " << seconds(sight->longestBlocked) << " s\n";
    // Frame times add up with rounding; a run of exactly the limit holds.
    if (sight->longestBlocked <= limit + 1e-9) {
        ++tally.passed;
        return;
    }
    ++tally.failed;
    out << file << ": expected level geometry between the following camera and its target for at most "
        << seconds(limit) << " s at a time, got " << seconds(sight->longestBlocked) << " s from "
        << seconds(sight->longestFrom) << " s into the file\n";
}

} // namespace

int runScenarioFiles(const std::vector<std::string>& files,
                     const std::function<std::unique_ptr<ScenarioHost>()>& makeHost, std::ostream& out,
                     std::ostream* hashes, std::optional<double> sightLimit) {
    Tally tally;
    bool understood = true;
    if (files.empty()) {
        out << "scenario: no scenario files given\n";
        understood = false;
    }
    for (const std::string& file : files) {
        const engine::FileContents read = engine::readWholeFile(file, engine::kDocumentFileLimit);
        if (read.status != engine::ReadStatus::Read) {
            out << file << ": cannot read the file: " << read.reason << '\n';
            understood = false;
            continue;
        }
        const ParsedScenario parsed = parseScenario(read.bytes);
        for (const ParseError& error : parsed.errors)
            out << file << ':' << error.line << ": " << error.message << '\n';
        // No host is made for such a file and the tally stays as it is, so beyond its printed
        // errors the file shows up only in the exit status.
        if (!parsed.errors.empty()) {
            understood = false;
            continue;
        }
        std::unique_ptr<ScenarioHost> host;
        // A host that throws while starting counts as a failed check and leaves `understood`
        // alone, so on its own it leads to SomeFailed.
        try {
            host = makeHost();
        } catch (const std::exception& error) {
            out << file << ": the engine could not be started: " << error.what() << "; the file is skipped\n";
            ++tally.failed;
            continue;
        }
        // A null host is a mistake of the caller and not a test result, so it leaves the function
        // at once, before the totals are printed.
        if (!host) throw std::invalid_argument("runScenarioFiles: makeHost returned no host for " + file);
        FileRunner(*host, file, out, tally).run(parsed.commands);
        // Read and understood, so not a status 2; as a test it fails, counted like a failed check.
        if (!checksSomething(parsed)) {
            out << file << ":1: expected at least one expect or until, got none\n";
            ++tally.failed;
        }
        // The sight record and the state hash describe what the commands left behind, so both are
        // read after the run, while this file's host is still alive.
        if (sightLimit) checkSight(*host, file, *sightLimit, out, tally);
        if (hashes) *hashes << host->stateHash().value_or("none") << "  " << file << '\n';
    }
    out << tally.passed << " passed, " << tally.failed << " failed\n";
    // With 3 checks held in one file and a second file that does not parse, the totals read "3
    // passed, 0 failed" and the status is still NotUnderstood.
    if (!understood) return NotUnderstood;
    return tally.failed > 0 ? SomeFailed : AllHeld;
}

} // namespace scenario
