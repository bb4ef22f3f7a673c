// A build without the window backends (HC_WINDOW off): window runs are refused with
// a clear message, and replays run headless.

#include "app/WindowRun.hpp"
#include "scenario/EngineScenarioHost.hpp"
#include "scenario/ScenarioRunner.hpp"

#include <iostream>
#include <stdexcept>

namespace app {

struct WindowRun::Parts {};

WindowRun::WindowRun(GameRuntime& runtime, const PlayOptions&) : runtime_(runtime) {
    throw std::runtime_error("this build has no window (HC_WINDOW was off); run with --headless");
}

WindowRun::~WindowRun() = default;

int WindowRun::play(const FrameObserver&) {
    return 1;
}

int showScenarios(const std::filesystem::path& dataDir, const std::vector<std::string>& files) {
    std::cerr << "harlow-courier: this build has no window; replaying headless\n";
    return scenario::runScenarioFiles(
        files, [&] { return std::make_unique<scenario::EngineScenarioHost>(dataDir); }, std::cout);
}

} // namespace app
