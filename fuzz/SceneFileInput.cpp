#include "FuzzInputs.hpp"
#include "Scratch.hpp"

#include "app/GameRuntime.hpp"

#include <cstdint>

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
constexpr float kFrameTime = 1.0f / 60.0f;

// The same bytes always tap the same point, so a finding replays.
engine::Vec2 tapPointOf(std::string_view bytes) {
    std::uint64_t hash = 14695981039346656037ull;
    for (const char c : bytes) hash = (hash ^ static_cast<unsigned char>(c)) * 1099511628211ull;
    return {static_cast<float>(hash % 800), static_cast<float>((hash >> 20) % 480)};
}

// A few frames of play with one tap, as a finger and as the mouse, so that faults behind the
// loader (created, start, update, physics, the GUI, a scene load the tap asks for) are reached.
void playBriefly(engine::Engine& engine, engine::Vec2 at) {
    engine::InputFrame down;
    down.touches.push_back({0, at, engine::Vec2(0.0f), engine::TouchPhase::Began});
    down.mousePosition = at;
    down.mouseHeld = down.mousePressed = true;
    engine::InputFrame up;
    up.touches.push_back({0, at, engine::Vec2(0.0f), engine::TouchPhase::Ended});
    up.mousePosition = at;
    up.mouseReleased = true;
    engine.runFrame(kFrameTime, {});
    engine.runFrame(kFrameTime, down);
    engine.runFrame(kFrameTime, up);
    for (int i = 0; i < 3; ++i) engine.runFrame(kFrameTime, {});
}

} // namespace

void sceneFile(std::string_view bytes) {
    app::GameRuntime& runtime = game();
    const std::filesystem::path file = scratchDir() / "fuzzed-scene.json";
    writeFile(file, bytes);
    FuzzedScene source(runtime.sceneFiles(), file);
    runtime.restartApp();
    runtime.engine().setSceneSource(&source);
    const engine::Status loaded = runtime.engine().loadSceneNow(kSceneIndex);
    if (loaded) playBriefly(runtime.engine(), tapPointOf(bytes));
    runtime.engine().unloadScene();
    runtime.engine().setSceneSource(&runtime.sceneFiles());
    if (!loaded) require(loaded.message().find(file.string()) != std::string::npos, "a load error names the file");
}

} // namespace fuzz
