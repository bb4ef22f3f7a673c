/*
 * Writes scenario texts to a temporary directory and runs them against fake hosts, keeping the
 * output and the state of each host for the test to inspect.
 */
#include "ScenarioFixture.hpp"

#include "scenario/ScenarioRunner.hpp"

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace scenario::testing {

// Binary mode keeps line endings exactly as the test gives them.
std::string ScenarioFixture::write(const std::string& name, const std::string& text) {
    const std::filesystem::path path = dir.path() / name;
    std::ofstream(path, std::ios::binary) << text;
    return path.string();
}

int ScenarioFixture::run(const std::vector<std::string>& files,
                         const std::function<void(FakeState&)>& prepare) {
    std::ostringstream out;
    const int status = runScenarioFiles(
        files,
        [&]() -> std::unique_ptr<ScenarioHost> {
            // Each host gets its own state, prepared before the host exists. The copy in states
            // keeps it readable after the runner drops the host; entries add up over several runs.
            auto state = std::make_shared<FakeState>();
            if (prepare) prepare(*state);
            states.push_back(state);
            return std::make_unique<FakeHost>(state);
        },
        out);
    output = out.str();
    return status;
}

int ScenarioFixture::runText(const std::string& text, const std::function<void(FakeState&)>& prepare) {
    // Reuses one file name, so each call overwrites the text of the one before.
    lastFile = write("a.scn", text);
    return run({lastFile}, prepare);
}

std::vector<std::string> ScenarioFixture::outputLines() const {
    std::vector<std::string> lines;
    std::istringstream in(output);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

std::vector<std::string> ScenarioFixture::callsAfterStart(std::size_t i) const {
    constexpr std::size_t startCalls = 7; // reset, platform, screen, dt, seed, ads fill, ads delay
    const auto& calls = states.at(i)->calls;
    // A run that stopped during the start gives an empty list. An index without a host throws from
    // at instead.
    if (calls.size() < startCalls) return {};
    return {calls.begin() + startCalls, calls.end()};
}

} // namespace scenario::testing
