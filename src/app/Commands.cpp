#include "app/Commands.hpp"

#include "app/DataDir.hpp"
#include "app/GameRuntime.hpp"
#include "app/ModelMaterials.hpp"
#include "app/SceneWants.hpp"
#include "app/StoreWriteLoop.hpp"
#include "app/UnlockAll.hpp"
#include "app/WindowRun.hpp"
#include "engine/platform/FileIo.hpp"
#include "engine/platform/FileLock.hpp"
#include "engine/platform/Paths.hpp"
#include "scenario/EngineScenarioHost.hpp"
#include "scenario/PlayRecorder.hpp"
#include "scenario/ScenarioRunner.hpp"

#include <chrono>
#include <fstream>
#include <iostream>
#include <optional>

namespace app {

namespace {
// Reports a start-up error (a damaged settings file) instead of crashing.
std::unique_ptr<GameRuntime> makeRuntime(const RuntimeOptions& options) {
    try {
        return std::make_unique<GameRuntime>(options);
    } catch (const std::exception& e) {
        std::cerr << "harlow-courier: " << e.what() << "\n";
        return nullptr;
    }
}

// Threads that make the materials' textures while the window opens, and then the first scene's sounds
// and models while its first frame runs: with the main thread, four cores busy.
constexpr unsigned kTextureThreads = 3;
constexpr unsigned kSceneThreads = 2;

// Long enough for a copy that is closing to let go, short enough not to look hung.
constexpr std::chrono::milliseconds kOtherCopyPatience{3000};

// One game at a time on one progress: a second copy waits briefly for the first to close,
// then says that another copy is running. Nothing when the progress is taken.
std::unique_ptr<engine::FileLock> claimProgress(const std::filesystem::path& prefsFile) {
    const std::filesystem::path inUse = engine::withSuffix(engine::resolveLinks(prefsFile), ".in-use");
    auto lock = std::make_unique<engine::FileLock>(inUse, kOtherCopyPatience);
    if (lock->busy()) {
        std::cerr << "harlow-courier: another copy of the game is running with the progress in "
                  << prefsFile.string() << " (it holds " << inUse.string() << "); close it first\n";
        return nullptr;
    }
    // A lock that cannot be made (a read-only disk) keeps nobody out; the saves say what fails.
    return lock;
}
} // namespace

int play(const char* argv0, const PlayOptions& options) {
    RuntimeOptions ro;
    ro.dataDir = findDataDir(argv0);
    try {
        ro.prefsFile = options.prefsFile.empty() ? engine::Paths::fromEnvironment().preferencesFile()
                                                 : std::filesystem::path(options.prefsFile);
    } catch (const std::runtime_error& e) {
        // Without a place for the progress the game would lose it: say so instead of playing.
        std::cerr << "harlow-courier: " << e.what() << " (or give --prefs FILE)\n";
        return 1;
    }
    ro.platform = options.touch ? engine::Platform::Android : engine::Platform::Linux;
    try {
        ro.settingsFile = engine::PlayerSettingsFile::defaultLocation(engine::Paths::fromEnvironment());
    } catch (const std::runtime_error& e) {
        std::cerr << "harlow-courier: the settings will not be saved: " << e.what() << "\n";
    }
    const auto made = makeRuntime(ro);
    if (!made) return 1;
    GameRuntime& runtime = *made;
    runtime.log().setTerminalEcho(options.logToTerminal);
    // The harnesses' writers share one data directory on purpose; their saves take turns.
    if (options.storeWriter >= 0) runStoreWriteLoop(runtime, options.storeWriter);
    const auto running = claimProgress(*ro.prefsFile);
    if (!running) return 1;
    if (options.unlockAll && !unlockAllLevels(runtime.prefs(), std::cin, std::cout)) return 1;
    // A few megabytes that nearly every scene draws with: made while the window opens.
    std::optional<engine::assets::MakeAhead> textures;
    if (!options.headless) textures.emplace(runtime.engine().assets(), materialTextures(runtime.engine().assets()), kTextureThreads);
    // The window goes first: the game sees its screen size before anything records or loads.
    std::unique_ptr<WindowRun> window;
    try {
        if (!options.headless) window = std::make_unique<WindowRun>(runtime, options);
    } catch (const std::exception& e) {
        std::cerr << "harlow-courier: " << e.what() << "\n";
        return 1;
    }
    std::unique_ptr<scenario::PlayRecorder> recorder;
    try {
        if (!options.record.empty())
            recorder = std::make_unique<scenario::PlayRecorder>(options.record, runtime.engine());
    } catch (const std::runtime_error& e) {
        std::cerr << "harlow-courier: " << e.what() << "\n";
        return 1;
    }
    const engine::Status loaded = runtime.engine().loadSceneNow(options.scene);
    if (!loaded) {
        std::cerr << "harlow-courier: " << loaded.message() << "\n";
        return 1;
    }
    // A window shows the scene at once: what its first frames need is made side by side meanwhile.
    std::optional<engine::assets::MakeAhead> ahead;
    if (window) ahead.emplace(runtime.engine().assets(), sceneWants(*runtime.engine().scene()), kSceneThreads);
    int status = 0;
    if (window) {
        status = window->play([&](float dt, const engine::InputFrame& input) {
            if (recorder) recorder->frame(dt, input);
        });
    } else {
        // Headless: the game plays at 60 frames a second with no input.
        const long frames = options.frames.value_or(600);
        for (long i = 0; i < frames && !runtime.quitRequested(); ++i) {
            const engine::InputFrame input;
            if (recorder) recorder->frame(1.0f / 60.0f, input);
            runtime.runFrame(1.0f / 60.0f, input);
        }
    }
    try {
        if (recorder) recorder->finish();
    } catch (const std::runtime_error& e) {
        std::cerr << "harlow-courier: " << e.what() << "\n";
        return 1;
    }
    return status;
}

int runScenarios(const char* argv0, const std::vector<std::string>& files, bool show,
                 const std::string& hashFile, std::optional<double> sightLimit) {
    const std::filesystem::path dataDir = findDataDir(argv0);
    if (show) return showScenarios(dataDir, files);
    std::ofstream hashes;
    if (!hashFile.empty()) {
        hashes.open(hashFile, std::ios::trunc);
        if (!hashes) {
            std::cerr << "harlow-courier: cannot write the hash file " << hashFile << "\n";
            return scenario::NotUnderstood;
        }
    }
    return scenario::runScenarioFiles(
        files, [dataDir] { return std::make_unique<scenario::EngineScenarioHost>(dataDir); }, std::cout,
        hashFile.empty() ? nullptr : &hashes, sightLimit);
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
    const std::vector<std::string> parts = partsWithoutMaterial(runtime.engine().assets());
    for (const std::string& p : parts) std::cout << p << "\n";
    std::cout << files.size() << " scene files, " << errors.size() << " with errors";
    if (!parts.empty()) std::cout << "; " << parts.size() << " model parts without their material";
    std::cout << "\n";
    return errors.empty() && parts.empty() ? 0 : 1;
}

} // namespace app
