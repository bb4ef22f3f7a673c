// Frame time of a level-sized town in a real window: draw, then swap without
// vsync, so the figure is what the renderer and the display path cost. Needs an X
// display (run under xvfb-run on machines without one).

#include "TownScene.hpp"
#include "engine/render/GlRenderer.hpp"
#include "engine/render/TextureCache.hpp"
#include "engine/render/Window.hpp"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdlib>
#include <vector>

namespace engine::render {
namespace {

void BM_TownFrame(benchmark::State& state) {
    if (std::getenv("DISPLAY") == nullptr) {
        state.SkipWithError("no DISPLAY: run under xvfb-run");
        return;
    }
    Window window({"render benchmark", {1280, 768}, false, false, false});
    const ImageLookup noImages = [](std::string_view) -> const ImageView* { return nullptr; };
    TextureCache textures(noImages);
    GlRenderer renderer(textures, noImages);
    FrameScene scene = buildTownScene();
    state.counters["primitives"] = static_cast<double>(scene.meshes.size());

    std::vector<double> frameMs;
    const glm::vec3 start = scene.cameras[0].position;
    for (auto _ : state) {
        const auto begin = std::chrono::steady_clock::now();
        // Drive down the street so culling and fog see a moving view.
        scene.cameras[0].position =
            start + glm::vec3(0.0f, 0.0f, 0.05f * static_cast<float>(frameMs.size() % 400));
        renderer.draw(scene, window.drawableSize());
        window.swap();
        glFinish();
        frameMs.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - begin).count());
    }
    std::sort(frameMs.begin(), frameMs.end());
    const auto percentile = [&frameMs](double p) {
        return frameMs[std::min(frameMs.size() - 1,
                                static_cast<std::size_t>(p * static_cast<double>(frameMs.size())))];
    };
    state.counters["median_ms"] = percentile(0.5);
    state.counters["p99_ms"] = percentile(0.99);
}
BENCHMARK(BM_TownFrame)->Unit(benchmark::kMillisecond)->Iterations(600);

} // namespace
} // namespace engine::render
