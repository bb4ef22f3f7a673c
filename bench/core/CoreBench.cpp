#include "../../tests/engine/core/TestEngine.hpp"

#include "engine/core/Schema.hpp"
#include "engine/scene/SceneLoader.hpp"

#include <benchmark/benchmark.h>
#include <fstream>

namespace engine {
namespace {

class Spinner : public Component {
    HC_COMPONENT(Spinner)
public:
    float speed = 90.0f; // degrees per second
    void update() override { transform().rotate(kUp, speed * engine().clock().deltaTime()); }
};
void Spinner::describe(Schema<Spinner>& s) { s.field("speed", &Spinner::speed); }

class Waiter : public Component {
    HC_COMPONENT(Waiter)
public:
    int ticks = 0;
    Sequence tick() {
        for (;;) {
            co_await waitGameSeconds(0.5);
            ++ticks;
        }
    }
};
void Waiter::describe(Schema<Waiter>& s) { s.sequence("tick", &Waiter::tick); }

// Sequences that wait their own while, so a few of the many come due in each frame.
class SpreadWaiter : public Component {
    HC_COMPONENT(SpreadWaiter)
public:
    int ticks = 0;
    Sequence tick(double seconds) {
        for (;;) {
            co_await waitGameSeconds(seconds);
            ++ticks;
        }
    }
};
void SpreadWaiter::describe(Schema<SpreadWaiter>&) {}

// s: from half a second up to `spread` seconds more, a frame apart.
double waitOf(int i, int spread = 10) {
    return 0.5 + static_cast<double>(i % (spread * 60)) / 60.0;
}

void frameWith1000UpdatingObjects(benchmark::State& state) {
    testing::TestEngine t;
    t.load([](Scene& s) {
        for (int i = 0; i < 1000; ++i) s.createObject("spinner " + std::to_string(i)).attachUnstarted(std::make_unique<Spinner>());
    });
    for (auto _ : state) t.engine.runFrame(1.0f / 60.0f, {});
}
BENCHMARK(frameWith1000UpdatingObjects)->Unit(benchmark::kMicrosecond);

void frameWith1000WaitingSequences(benchmark::State& state) {
    testing::TestEngine t;
    t.load([](Scene& s) { s.createObject("waiters").attachUnstarted(std::make_unique<Waiter>()); });
    auto* w = t.scene().roots().front()->getComponent<Waiter>();
    for (int i = 0; i < 1000; ++i) w->startSequence(&Waiter::tick);
    for (auto _ : state) t.engine.runFrame(1.0f / 60.0f, {});
    state.counters["ticks"] = w->ticks;
}
BENCHMARK(frameWith1000WaitingSequences)->Unit(benchmark::kMicrosecond);

// Starting N sequences, each one's first wait taken: what a start costs beside those already waiting.
void startSequences(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        auto t = std::make_unique<testing::TestEngine>();
        t->load([](Scene& s) { s.createObject("waiters").attachUnstarted(std::make_unique<SpreadWaiter>()); });
        auto* w = t->scene().roots().front()->getComponent<SpreadWaiter>();
        state.ResumeTiming();
        for (int i = 0; i < count; ++i)
            w->startSequence(&SpreadWaiter::tick, waitOf(i));
        state.PauseTiming();
        t.reset();
        state.ResumeTiming();
    }
    state.SetComplexityN(count);
}
BENCHMARK(startSequences)->Arg(10)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->Complexity();

// The scheduler's part of a frame with N sequences waiting, spread over S seconds of waits, so about
// N / (S x 60) come due each frame: the frames of a scene of one object, less the frame with none waiting.
void frameWithWaitingSequences(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    const int spread = static_cast<int>(state.range(1));
    testing::TestEngine t;
    t.load([](Scene& s) { s.createObject("waiters").attachUnstarted(std::make_unique<SpreadWaiter>()); });
    auto* w = t.scene().roots().front()->getComponent<SpreadWaiter>();
    for (int i = 0; i < count; ++i)
        w->startSequence(&SpreadWaiter::tick, waitOf(i, spread));
    for (int i = 0; i < 60; ++i)
        t.engine.runFrame(1.0f / 60.0f, {});
    w->ticks = 0;
    for (auto _ : state)
        t.engine.runFrame(1.0f / 60.0f, {});
    state.counters["resumed_per_frame"] =
        benchmark::Counter(static_cast<double>(w->ticks), benchmark::Counter::kAvgIterations);
}
BENCHMARK(frameWithWaitingSequences)
    ->ArgNames({"waiting", "spread_s"})
    ->ArgsProduct({{0, 10, 100, 1000, 10000}, {10, 100}})
    ->Unit(benchmark::kMicrosecond);

void loadA2000ObjectScene(benchmark::State& state) {
    ComponentRegistry registry;
    registry.add<Spinner>();
    const auto dir = std::filesystem::temp_directory_path() / "hc-bench-scenes";
    std::filesystem::create_directories(dir);
    {
        std::ofstream out(dir / "03-big.json");
        out << R"({"objects": [)";
        for (int i = 0; i < 200; ++i) {
            out << (i ? "," : "") << R"({"name": "block )" << i << R"(", "position": [)" << i << R"(, 0, 0], "children": [)";
            for (int j = 0; j < 9; ++j)
                out << (j ? "," : "") << R"({"name": "part )" << j
                    << R"(", "components": [{"type": "Spinner", "speed": 10}]})";
            out << "]}";
        }
        out << "]}";
    }
    testing::TestEngine t;
    SceneFiles files(dir, registry);
    t.engine.setSceneSource(&files);
    for (auto _ : state) {
        if (!t.engine.loadSceneNow(3)) state.SkipWithError("load failed");
    }
    std::filesystem::remove_all(dir);
}
BENCHMARK(loadA2000ObjectScene)->Unit(benchmark::kMillisecond);

// Unloading must stay linear in the scene's size: a tenth of the objects are roots, each with
// nine children, every one with a component that hears its hooks.
void unloadScene(benchmark::State& state) {
    const int objects = static_cast<int>(state.range(0));
    testing::TestEngine t;
    for (auto _ : state) {
        state.PauseTiming();
        t.load([objects](Scene& s) {
            for (int r = 0; r < objects / 10; ++r) {
                GameObject& root = s.createObject("block " + std::to_string(r));
                root.attachUnstarted(std::make_unique<Spinner>());
                for (int c = 0; c < 9; ++c)
                    s.createObject("part " + std::to_string(c), &root)
                        .attachUnstarted(std::make_unique<Spinner>());
            }
        });
        state.ResumeTiming();
        t.engine.unloadScene();
    }
    state.SetComplexityN(objects);
}
BENCHMARK(unloadScene)->Arg(5000)->Arg(10000)->Arg(20000)->Unit(benchmark::kMillisecond)->Complexity();

} // namespace
} // namespace engine
