// What the headless presenter adds to a frame of each level: the draw list built from the scene and
// the sound mirrored into the silent device, after a second of play has settled the level in.

#include "app/GameRuntime.hpp"

#include <benchmark/benchmark.h>

namespace app {
namespace {

void BM_HeadlessPresent(benchmark::State& state) {
    RuntimeOptions options;
    options.dataDir = HC_SOURCE_DIR;
    GameRuntime runtime(options);
    engine::Engine& engine = runtime.engine();
    if (!engine.loadSceneNow(static_cast<int>(state.range(0)))) {
        state.SkipWithError("the level does not load");
        return;
    }
    for (int i = 0; i < 60; ++i)
        engine.runFrame(1.0f / 60.0f, {});
    HeadlessPresenter presenter;
    for (auto _ : state)
        presenter.present(*engine.scene());
    state.counters["meshes"] = static_cast<double>(presenter.frame().meshes.size());
}
BENCHMARK(BM_HeadlessPresent)->DenseRange(3, 17)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace app
