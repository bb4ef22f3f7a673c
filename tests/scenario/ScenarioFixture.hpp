#pragma once

// Writes scenario files into a temporary folder and runs them against fake hosts.

#include "FakeHost.hpp"
#include "support/TempDir.hpp"

#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace scenario::testing {

class ScenarioFixture : public ::testing::Test {
  protected:
    // The path of a new file holding `text`.
    std::string write(const std::string& name, const std::string& text);

    // Runs the files; every host gets a fresh state that `prepare` fills first.
    int run(const std::vector<std::string>& files, const std::function<void(FakeState&)>& prepare = {});
    // Writes `text` as one file and runs it.
    int runText(const std::string& text, const std::function<void(FakeState&)>& prepare = {});

    std::vector<std::string> outputLines() const;
    // The calls of the i-th host after those that set up the start state.
    std::vector<std::string> callsAfterStart(std::size_t i = 0) const;

    support::TempDir dir;
    std::string output;
    std::vector<std::shared_ptr<FakeState>> states; // one per host made, in order
    std::string lastFile;                           // the path runText wrote
};

} // namespace scenario::testing
