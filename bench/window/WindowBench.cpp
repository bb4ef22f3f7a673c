// Frame cost of a level-sized town: in a real 1280 x 768 window (drawing, widgets,
// GUI, sound and the swap, without vsync, so the figure is what a frame costs), and
// headless (the same frames with nothing drawn). The window needs an X display: run
// under xvfb-run on machines without one, with ALSOFT_DRIVERS=null to stay silent.

#include "../../tests/engine/core/TestEngine.hpp"
#include "TownLevel.hpp"
#include "app/WindowDevices.hpp"
#include "app/WindowPresenter.hpp"
#include "content/GameContent.hpp"
#include "engine/components/MeshRenderer.hpp"
#include "engine/components/UiSystem.hpp"
#include "engine/render/SceneFrame.hpp"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdlib>
#include <epoxy/gl.h>
#include <vector>

namespace engine::bench {
namespace {

constexpr float kFrameTime = 1.0f / 60.0f;

void loadTown(testing::TestEngine& t) {
    content::addGameContent(t.engine.assets()); // the game's pictures and sounds, as a real run draws them
    t.engine.setScreenSize(1280, 768);
    t.engine.addSceneSetup([](Scene& s) { s.addSystem(std::make_unique<UiSystem>(s)); });
    t.load(buildTownLevel);
}

void reportPercentiles(benchmark::State& state, std::vector<double> frameMs) {
    if (frameMs.empty()) return;
    std::sort(frameMs.begin(), frameMs.end());
    const auto percentile = [&frameMs](double p) {
        return frameMs[std::min(frameMs.size() - 1,
                                static_cast<std::size_t>(p * static_cast<double>(frameMs.size())))];
    };
    state.counters["median_ms"] = percentile(0.5);
    state.counters["p99_ms"] = percentile(0.99);
    state.counters["fps"] = 1000.0 / percentile(0.5);
}

void BM_TownInWindow(benchmark::State& state) {
    if (std::getenv("DISPLAY") == nullptr) {
        state.SkipWithError("no DISPLAY: run under xvfb-run");
        return;
    }
    app::WindowDevices devices({"window benchmark", {1280, 768}, false, false, false});
    app::WindowPresenter presenter(devices);
    testing::TestEngine t;
    loadTown(t);
    t.engine.setPresenter(&presenter);
    std::size_t meshes = 0;
    t.scene().forEachObject([&](GameObject& o) { meshes += o.getComponent<MeshRenderer>() ? 1 : 0; });
    state.counters["primitives"] = static_cast<double>(meshes);

    std::vector<double> frameMs;
    for (auto _ : state) {
        const auto begin = std::chrono::steady_clock::now();
        t.engine.runFrame(kFrameTime, {});
        glFinish(); // the frame is done when the driver has drawn it, not when it was handed over
        frameMs.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - begin).count());
    }
    reportPercentiles(state, std::move(frameMs));
}
BENCHMARK(BM_TownInWindow)->Unit(benchmark::kMillisecond)->Iterations(600);

void BM_TownHeadless(benchmark::State& state) {
    testing::TestEngine t;
    loadTown(t);
    std::vector<double> frameMs;
    for (auto _ : state) {
        const auto begin = std::chrono::steady_clock::now();
        t.engine.runFrame(kFrameTime, {});
        frameMs.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - begin).count());
    }
    reportPercentiles(state, std::move(frameMs));
}
BENCHMARK(BM_TownHeadless)->Unit(benchmark::kMicrosecond);

// The part of a window frame spent turning the scene into the renderer's frame.
void BM_TownSceneToFrame(benchmark::State& state) {
    testing::TestEngine t;
    loadTown(t);
    render::FrameScene frame;
    for (auto _ : state) {
        render::buildFrame(t.scene(), frame);
        benchmark::DoNotOptimize(frame.meshes.data());
    }
    state.counters["meshes"] = static_cast<double>(frame.meshes.size());
}
BENCHMARK(BM_TownSceneToFrame)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace engine::bench
