// Frames of real levels headless, as a desktop run plays them: the busiest pizza level (scene 12), the
// busiest horse level (scene 15) and the excavator mission (scene 18). Beside each, the same physics
// world stepped in a bare btDiscreteDynamicsWorld, and the town's traffic multiplied.

#include "BareWorld.hpp"
#include "LevelPlay.hpp"
#include "engine/core/Clock.hpp"
#include "engine/physics/PhysicsSystem.hpp"

#include <benchmark/benchmark.h>
#include <chrono>
#include <map>

namespace app::bench {
namespace {

// Frames of play a measurement runs: fixed, so every run plays the same stretch of the level,
// well inside its countdown.
constexpr int kFrames = 3000;

void reportFrame(benchmark::State& state, double frameMicros) {
    state.counters["x_real_time"] = 1e6 * static_cast<double>(kFrameTime) / frameMicros;
}

double microsPerIteration(benchmark::State& state, std::chrono::steady_clock::duration spent) {
    return std::chrono::duration<double, std::micro>(spent).count() / static_cast<double>(state.iterations());
}

void BM_LevelFrame(benchmark::State& state) {
    LevelPlay level(static_cast<int>(state.range(0)));
    const auto begin = std::chrono::steady_clock::now();
    for (auto _ : state)
        level.frame();
    reportFrame(state, microsPerIteration(state, std::chrono::steady_clock::now() - begin));
}
BENCHMARK(BM_LevelFrame)->Arg(12)->Arg(15)->Arg(18)->Iterations(kFrames)->Unit(benchmark::kMicrosecond);

// The time is one bare step; `frame_us` is the game's frame over the same play, and `ratio` the two.
void BM_LevelBareBulletStep(benchmark::State& state) {
    LevelPlay level(static_cast<int>(state.range(0)));
    const engine::physics::World& world = engine::PhysicsSystem::of(level.scene())->world();
    BareWorld bare(world);
    std::chrono::steady_clock::duration played{};
    int recorded = 0;
    for (int i = 0; i < kFrames; ++i) {
        const auto begin = std::chrono::steady_clock::now();
        level.frame();
        played += std::chrono::steady_clock::now() - begin;
        for (int s = 0; s < level.runtime().engine().clock().fixedStepsThisFrame(); ++s)
            recorded += bare.record(world) ? 1 : 0;
    }
    if (recorded == 0) {
        state.SkipWithError("the level's world changed its objects before a step was recorded");
        return;
    }
    const auto begin = std::chrono::steady_clock::now();
    for (auto _ : state)
        bare.step(engine::Clock::kFixedDeltaTime);
    const double stepMicros = microsPerIteration(state, std::chrono::steady_clock::now() - begin);
    const double frameMicros = std::chrono::duration<double, std::micro>(played).count() / kFrames;
    state.counters["frame_us"] = frameMicros;
    state.counters["ratio"] = frameMicros / stepMicros;
    state.counters["objects"] = bare.objectCount();
    state.counters["recorded_steps"] = recorded;
}
BENCHMARK(BM_LevelBareBulletStep)->Arg(12)->Arg(15)->Arg(18)->Iterations(kFrames)->Unit(benchmark::kMicrosecond);

// Scene 12 with 1x, 4x and 16x its cars and walkers; `vs_1x` once the 1x run has been measured.
void BM_TrafficScaling(benchmark::State& state) {
    static std::map<int, double> measured;
    const int times = static_cast<int>(state.range(0));
    LevelPlay level(12);
    multiplyTraffic(level.scene(), times - 1);
    level.frames(60);
    const auto begin = std::chrono::steady_clock::now();
    for (auto _ : state)
        level.frame();
    const double frameMicros = microsPerIteration(state, std::chrono::steady_clock::now() - begin);
    measured[times] = frameMicros;
    reportFrame(state, frameMicros);
    if (measured.contains(1)) state.counters["vs_1x"] = frameMicros / measured[1];
    state.counters["meshes"] = static_cast<double>(level.runtime().headlessPresenter().frame().meshes.size());
}
BENCHMARK(BM_TrafficScaling)->Arg(1)->Arg(4)->Arg(16)->Iterations(kFrames)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace app::bench
