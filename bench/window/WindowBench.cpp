// Frame cost of the real game in a real window: the busiest pizza level's drive
// through the traffic, a horse level and a flight, each played by a short scenario file
// (plays/) in a 1280 x 768 window without vsync, so a figure is what a frame costs:
// the frame's rules and physics, its drawing, widgets, GUI and sound, and the swap. The
// quality is the player's default, or the world drawn at half size. Reports frames a
// second, the median and 99th-percentile frame times, the processor time a frame takes in
// all the process's threads (the game's and the software renderer's) and in the game's
// own thread alone (figures that hold on a busy machine, where the frame times do not: a
// frame on an idle one takes at least the second and about the first shared out over the
// renderer's threads), and the process's peak resident memory. Needs an X display: run under xvfb-run, with ALSOFT_DRIVERS=null to stay
// silent, and LP_NUM_THREADS to fix the software renderer's threads.

#include "app/WindowDevices.hpp"
#include "app/WindowPresenter.hpp"
#include "engine/platform/PlayerSettings.hpp"
#include "scenario/EngineScenarioHost.hpp"
#include "scenario/ScenarioRunner.hpp"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <epoxy/gl.h>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace {

constexpr int kWarmUpFrames = 60; // the level's first second: its textures and models reach the GPU

// Processor time so far of every thread of the process, or of the calling thread, in milliseconds.
double cpuMs(clockid_t clock) {
    timespec t{};
    clock_gettime(clock, &t);
    return static_cast<double>(t.tv_sec) * 1000.0 + static_cast<double>(t.tv_nsec) / 1.0e6;
}

// Times each frame from the end of one shown frame to the end of the next, once the
// driver has finished drawing it.
class TimedPresenter : public engine::FramePresenter {
  public:
    explicit TimedPresenter(app::WindowPresenter& inner) : inner_(inner) {}
    void present(engine::Scene& scene) override {
        inner_.present(scene);
        glFinish();
        const auto now = std::chrono::steady_clock::now();
        ++frames_;
        if (frames_ == kWarmUpFrames) {
            cpuStartMs_ = cpuMs(CLOCK_PROCESS_CPUTIME_ID);
            mainStartMs_ = cpuMs(CLOCK_THREAD_CPUTIME_ID);
        }
        if (frames_ > kWarmUpFrames) {
            frameMs_.push_back(std::chrono::duration<double, std::milli>(now - last_).count());
            cpuMs_ = cpuMs(CLOCK_PROCESS_CPUTIME_ID) - cpuStartMs_;
            mainMs_ = cpuMs(CLOCK_THREAD_CPUTIME_ID) - mainStartMs_;
        }
        last_ = now;
    }
    std::vector<double> frameMs() const { return frameMs_; }
    double allThreadsMs() const { return cpuMs_; } // over the timed frames
    double mainThreadMs() const { return mainMs_; }

  private:
    app::WindowPresenter& inner_;
    std::chrono::steady_clock::time_point last_{};
    int frames_ = 0;
    std::vector<double> frameMs_;
    double cpuStartMs_ = 0.0;
    double cpuMs_ = 0.0;
    double mainStartMs_ = 0.0;
    double mainMs_ = 0.0;
};

// The largest resident set the process has had, in megabytes.
double peakResidentMb() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmHWM:", 0) == 0) return std::stod(line.substr(6)) / 1024.0;
    }
    return 0.0;
}

app::WindowDevices& devices() {
    // One window for every case, as the game has one.
    static app::WindowDevices* const made =
        new app::WindowDevices({"window benchmark", {1280, 768}, false, false, false});
    return *made;
}

void playInWindow(benchmark::State& state, const char* play, int renderScale) {
    if (std::getenv("DISPLAY") == nullptr) {
        state.SkipWithError("no DISPLAY: run under xvfb-run");
        return;
    }
    const engine::PlayerSettings defaults;
    devices().renderer().setOptions({renderScale > 0 ? renderScale : defaults.renderScale, defaults.shadows,
                                     defaults.effects});
    const std::filesystem::path dataDir = HC_SOURCE_DIR;
    const std::string file = (dataDir / "bench" / "window" / "plays" / play).string();
    std::vector<double> frameMs;
    double allThreadsMs = 0.0;
    double mainThreadMs = 0.0;
    for (auto _ : state) {
        app::WindowPresenter presenter(devices());
        TimedPresenter timed(presenter);
        std::ostringstream out;
        const int status = scenario::runScenarioFiles(
            {file}, [&] { return std::make_unique<scenario::EngineScenarioHost>(dataDir, &timed); }, out);
        if (status != 0) {
            state.SkipWithError(("the play did not run as written: " + out.str()).c_str());
            return;
        }
        frameMs = timed.frameMs();
        allThreadsMs = timed.allThreadsMs();
        mainThreadMs = timed.mainThreadMs();
    }
    if (frameMs.empty()) return;
    double total = 0.0;
    for (const double ms : frameMs) total += ms;
    std::sort(frameMs.begin(), frameMs.end());
    const auto percentile = [&frameMs](double p) {
        return frameMs[std::min(frameMs.size() - 1, static_cast<std::size_t>(p * static_cast<double>(frameMs.size())))];
    };
    state.counters["frames"] = static_cast<double>(frameMs.size());
    state.counters["fps"] = 1000.0 * static_cast<double>(frameMs.size()) / total;
    state.counters["median_ms"] = percentile(0.5);
    state.counters["p99_ms"] = percentile(0.99);
    state.counters["cpu_ms"] = allThreadsMs / static_cast<double>(frameMs.size());
    state.counters["main_cpu_ms"] = mainThreadMs / static_cast<double>(frameMs.size());
    state.counters["resident_MB"] = peakResidentMb();
}

void BM_PizzaDrive(benchmark::State& state) { playInWindow(state, "pizza-drive.scenario", 0); }
void BM_HorseWalk(benchmark::State& state) { playInWindow(state, "horse-walk.scenario", 0); }
void BM_Flight(benchmark::State& state) { playInWindow(state, "flight.scenario", 0); }
void BM_PizzaDriveHalfScale(benchmark::State& state) { playInWindow(state, "pizza-drive.scenario", 50); }
void BM_HorseWalkHalfScale(benchmark::State& state) { playInWindow(state, "horse-walk.scenario", 50); }
void BM_FlightHalfScale(benchmark::State& state) { playInWindow(state, "flight.scenario", 50); }

BENCHMARK(BM_PizzaDrive)->Unit(benchmark::kSecond)->Iterations(1);
BENCHMARK(BM_HorseWalk)->Unit(benchmark::kSecond)->Iterations(1);
BENCHMARK(BM_Flight)->Unit(benchmark::kSecond)->Iterations(1);
BENCHMARK(BM_PizzaDriveHalfScale)->Unit(benchmark::kSecond)->Iterations(1);
BENCHMARK(BM_HorseWalkHalfScale)->Unit(benchmark::kSecond)->Iterations(1);
BENCHMARK(BM_FlightHalfScale)->Unit(benchmark::kSecond)->Iterations(1);

} // namespace
