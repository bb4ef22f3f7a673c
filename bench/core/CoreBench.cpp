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
