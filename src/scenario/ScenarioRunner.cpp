#include "scenario/ScenarioRunner.hpp"

#include "engine/platform/FileRead.hpp"
#include "scenario/FileRunner.hpp"
#include "scenario/Parser.hpp"

#include <algorithm>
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

} // namespace

int runScenarioFiles(const std::vector<std::string>& files,
                     const std::function<std::unique_ptr<ScenarioHost>()>& makeHost, std::ostream& out,
                     std::ostream* hashes) {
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
        if (!parsed.errors.empty()) {
            understood = false;
            continue;
        }
        std::unique_ptr<ScenarioHost> host;
        try {
            host = makeHost();
        } catch (const std::exception& error) {
            out << file << ": the engine could not be started: " << error.what() << "; the file is skipped\n";
            ++tally.failed;
            continue;
        }
        if (!host) throw std::invalid_argument("runScenarioFiles: makeHost returned no host for " + file);
        FileRunner(*host, file, out, tally).run(parsed.commands);
        // Read and understood, so not a status 2; as a test it fails, counted like a failed check.
        if (!checksSomething(parsed)) {
            out << file << ":1: expected at least one expect or until, got none\n";
            ++tally.failed;
        }
        if (hashes) *hashes << host->stateHash().value_or("none") << "  " << file << '\n';
    }
    out << tally.passed << " passed, " << tally.failed << " failed\n";
    if (!understood) return NotUnderstood;
    return tally.failed > 0 ? SomeFailed : AllHeld;
}

} // namespace scenario
