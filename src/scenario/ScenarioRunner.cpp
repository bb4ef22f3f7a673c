#include "scenario/ScenarioRunner.hpp"

#include "scenario/FileRunner.hpp"
#include "scenario/Parser.hpp"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <exception>
#include <optional>
#include <stdexcept>

namespace scenario {
namespace {

// The whole file, or the reason it could not be read.
struct FileText {
    std::optional<std::string> text;
    std::string error;
};

FileText readFile(const std::string& path) {
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) return {std::nullopt, std::strerror(errno)};
    std::string text;
    char buffer[8192];
    std::size_t count = 0;
    while ((count = std::fread(buffer, 1, sizeof buffer, file)) > 0)
        text.append(buffer, count);
    // A directory opens but does not read; errno says why.
    const bool failed = std::ferror(file) != 0;
    const int error = errno;
    std::fclose(file);
    if (failed) return {std::nullopt, std::strerror(error)};
    return {std::move(text), {}};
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
        const FileText read = readFile(file);
        if (!read.text) {
            out << file << ": cannot read the file: " << read.error << '\n';
            understood = false;
            continue;
        }
        const ParsedScenario parsed = parseScenario(*read.text);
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
        if (hashes) *hashes << host->stateHash().value_or("none") << "  " << file << '\n';
    }
    out << tally.passed << " passed, " << tally.failed << " failed\n";
    if (!understood) return NotUnderstood;
    return tally.failed > 0 ? SomeFailed : AllHeld;
}

} // namespace scenario
