#include "app/Commands.hpp"

#include "app/DataDir.hpp"
#include "app/EngineScenarioHost.hpp"
#include "app/GameRuntime.hpp"
#include "app/PlayRecorder.hpp"
#include "app/scenario/ScenarioRunner.hpp"
#include "engine/platform/Paths.hpp"

#include <iostream>

namespace app {

namespace {
// Reports a start-up error (a damaged settings file) instead of crashing.
std::unique_ptr<GameRuntime> makeRuntime(const RuntimeOptions& options) {
    try {
        return std::make_unique<GameRuntime>(options);
    } catch (const std::runtime_error& e) {
        std::cerr << "harlow-courier: " << e.what() << "\n";
        return nullptr;
    }
}
} // namespace

int play(const char* argv0, const PlayOptions& options) {
    RuntimeOptions ro;
    ro.dataDir = findDataDir(argv0);
    ro.prefsFile = options.prefsFile.empty() ? engine::Paths::fromEnvironment().preferencesFile()
                                             : std::filesystem::path(options.prefsFile);
    ro.platform = options.touch ? engine::Platform::Android : engine::Platform::Linux;
    const auto made = makeRuntime(ro);
    if (!made) return 1;
    GameRuntime& runtime = *made;
    runtime.log().setTerminalEcho(options.logToTerminal);
    std::unique_ptr<PlayRecorder> recorder;
    try {
        if (!options.record.empty()) recorder = std::make_unique<PlayRecorder>(options.record, runtime.engine());
    } catch (const std::runtime_error& e) {
        std::cerr << "harlow-courier: " << e.what() << "\n";
        return 1;
    }
    const engine::Status loaded = runtime.engine().loadSceneNow(options.scene);
    if (!loaded) {
        std::cerr << "harlow-courier: " << loaded.message() << "\n";
        return 1;
    }
    // No window backend yet: the game plays headless at 60 frames a second.
    std::cout << "harlow-courier: running headless (the window is not built yet)\n";
    const long frames = options.frames.value_or(600);
    for (long i = 0; i < frames && !runtime.quitRequested(); ++i) {
        const engine::InputFrame input;
        if (recorder) recorder->frame(1.0f / 60.0f, input);
        runtime.engine().runFrame(1.0f / 60.0f, input);
    }
    try {
        if (recorder) recorder->finish();
    } catch (const std::runtime_error& e) {
        std::cerr << "harlow-courier: " << e.what() << "\n";
        return 1;
    }
    return 0;
}

int runScenarios(const char* argv0, const std::vector<std::string>& files, bool show) {
    if (show) std::cerr << "harlow-courier: --show needs the window, which is not built yet; running headless\n";
    const std::filesystem::path dataDir = findDataDir(argv0);
    return scenario::runScenarioFiles(
        files, [dataDir] { return std::make_unique<EngineScenarioHost>(dataDir); }, std::cout);
}

int checkScenes(const char* argv0) {
    RuntimeOptions ro;
    ro.dataDir = findDataDir(argv0);
    const auto made = makeRuntime(ro);
    if (!made) return 1;
    GameRuntime& runtime = *made;
    const auto files = runtime.sceneFiles().sceneFiles();
    const std::vector<std::string> errors = runtime.sceneFiles().checkAll(runtime.engine());
    for (const std::string& e : errors) std::cout << e << "\n";
    std::cout << files.size() << " scene files, " << errors.size() << " with errors\n";
    return errors.empty() ? 0 : 1;
}

} // namespace app
