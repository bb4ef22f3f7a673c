#include "content/GameContent.hpp"
#include "engine/assets/Catalog.hpp"

#include <benchmark/benchmark.h>
#include <memory>

namespace content {
namespace {

using engine::assets::Catalog;

std::unique_ptr<Catalog> freshCatalog() {
    auto catalog = std::make_unique<Catalog>();
    addGameContent(*catalog);
    return catalog;
}

// Making one model from nothing, as the first scene that shows it does: each run takes a fresh catalog so
// nothing is already made.
void makeModel(benchmark::State& state, const std::string& name) {
    std::size_t triangles = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const auto catalog = freshCatalog();
        state.ResumeTiming();
        triangles = catalog->mesh(name)->triangleCount();
    }
    state.counters["triangles"] = static_cast<double>(triangles);
}

// Every model of the game, one after the other: the most a scene load could ever pay for them.
void makeEveryModel(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        const auto catalog = freshCatalog();
        state.ResumeTiming();
        for (const std::string& name : catalog->meshNames())
            benchmark::DoNotOptimize(catalog->mesh(name));
    }
}
BENCHMARK(makeEveryModel)->Unit(benchmark::kMillisecond);

const bool registered = [] {
    for (const std::string& name : freshCatalog()->meshNames())
        benchmark::RegisterBenchmark(("makeModel/" + name).c_str(), makeModel, name)
            ->Unit(benchmark::kMicrosecond);
    return true;
}();

} // namespace
} // namespace content
