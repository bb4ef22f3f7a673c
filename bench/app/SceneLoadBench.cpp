// Loading each scene file of the game as a run does: the scene built from its file and prefabs,
// activated, and its first frame run. `first_ms` is the first load in a fresh run, which also
// makes the models and pictures that scene is the first to draw.

#include "LevelPlay.hpp"

#include <benchmark/benchmark.h>
#include <chrono>

namespace app::bench {
namespace {

void BM_SceneLoad(benchmark::State& state) {
    const int scene = static_cast<int>(state.range(0));
    RuntimeOptions options;
    options.dataDir = HC_SOURCE_DIR;
    GameRuntime runtime(options);
    engine::Engine& engine = runtime.engine();
    const auto loadOnce = [&] {
        if (!engine.loadSceneNow(scene)) state.SkipWithError("the scene does not load");
        runtime.runFrame(kFrameTime, {});
    };
    const auto begin = std::chrono::steady_clock::now();
    loadOnce();
    state.counters["first_ms"] =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - begin).count();
    for (auto _ : state)
        loadOnce();
}
BENCHMARK(BM_SceneLoad)->DenseRange(0, 22)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace app::bench
