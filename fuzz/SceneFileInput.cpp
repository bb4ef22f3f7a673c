#include "FuzzInputs.hpp"
#include "Scratch.hpp"

#include "app/GameRuntime.hpp"

namespace fuzz {
namespace {

// Builds the one fuzzed file, whatever index the engine asks for.
class FuzzedScene : public engine::SceneSource {
  public:
    FuzzedScene(engine::SceneFiles& files, std::filesystem::path file) : files_(files), file_(std::move(file)) {}
    std::unique_ptr<engine::Scene> build(engine::Engine& engine, int index) override {
        return files_.buildFile(engine, file_, index);
    }

  private:
    engine::SceneFiles& files_;
    std::filesystem::path file_;
};

// The game as the app starts it, once per process: the shipped settings, every component
// class, the repository's prefabs.
app::GameRuntime& game() {
    static app::GameRuntime runtime([] {
        app::RuntimeOptions options;
        options.dataDir = HC_SOURCE_DIR;
        return options;
    }());
    // Millions of inputs each log a line; only the newest matter.
    static const bool capped = (runtime.log().setCapacity(64), true);
    (void)capped;
    return runtime;
}

constexpr int kSceneIndex = 3; // the first level, so level components see an index they know

} // namespace

void sceneFile(std::string_view bytes) {
    app::GameRuntime& runtime = game();
    const std::filesystem::path file = scratchDir() / "fuzzed-scene.json";
    writeFile(file, bytes);
    FuzzedScene source(runtime.sceneFiles(), file);
    runtime.restartApp();
    runtime.engine().setSceneSource(&source);
    const engine::Status loaded = runtime.engine().loadSceneNow(kSceneIndex);
    runtime.engine().unloadScene();
    runtime.engine().setSceneSource(&runtime.sceneFiles());
    if (!loaded) require(loaded.message().find(file.string()) != std::string::npos, "a load error names the file");
}

} // namespace fuzz
