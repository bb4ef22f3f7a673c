#include "engine/assets/Catalog.hpp"

#include <benchmark/benchmark.h>

namespace engine::assets {
namespace {

// Making one model from nothing, as the first scene that shows it does: each run takes a fresh catalog so
// nothing is already made.
void makeModel(benchmark::State& state, const std::string& name) {
    std::size_t triangles = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const Catalog fresh = Catalog::make();
        state.ResumeTiming();
        triangles = fresh.mesh(name)->triangleCount();
    }
    state.counters["triangles"] = static_cast<double>(triangles);
}

// Every model of the catalog, one after the other: the most a scene load could ever pay for them.
void makeEveryModel(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        const Catalog fresh = Catalog::make();
        state.ResumeTiming();
        for (const std::string& name : fresh.meshNames())
            benchmark::DoNotOptimize(fresh.mesh(name));
    }
}
BENCHMARK(makeEveryModel)->Unit(benchmark::kMillisecond);

const bool registered = [] {
    for (const std::string& name : Catalog::builtIn().meshNames())
        benchmark::RegisterBenchmark(("makeModel/" + name).c_str(), makeModel, name)->Unit(benchmark::kMicrosecond);
    return true;
}();

} // namespace
} // namespace engine::assets
