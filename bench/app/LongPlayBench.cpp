// An hour of headless play of the busiest pizza level at 60 frames a second: the level is played from
// its start button, and every two minutes of play it is loaded again and started, as a player retrying
// it would. Resident memory is read after the first minute and at the end of the hour.

#include "LevelPlay.hpp"

#include <benchmark/benchmark.h>
#include <fstream>
#include <unistd.h>

namespace app::bench {
namespace {

constexpr int kLevel = 12;
constexpr long kMinute = 60L * 60;  // frames
constexpr long kPlay = 2 * kMinute; // frames between restarts of the level

double residentMegabytes() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0;
    long resident = 0;
    statm >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

void BM_HourOfPlay(benchmark::State& state) {
    for (auto _ : state) {
        LevelPlay level(kLevel);
        double afterMinute = 0;
        for (long frame = 1; frame <= 60 * kMinute; ++frame) {
            level.frame();
            if (frame == kMinute) afterMinute = residentMegabytes();
            if (frame % kPlay == 0) level.restart();
        }
        const double afterHour = residentMegabytes();
        state.counters["rss_minute_mb"] = afterMinute;
        state.counters["rss_hour_mb"] = afterHour;
        state.counters["growth_mb"] = afterHour - afterMinute;
        state.counters["log_lines"] = static_cast<double>(level.runtime().log().lines().size());
    }
}
BENCHMARK(BM_HourOfPlay)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace
} // namespace app::bench
