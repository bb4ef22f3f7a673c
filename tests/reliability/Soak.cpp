// Soak: one scene played headless for simulated minutes by a random player (SoakPlayer.hpp), the level restarted
// every 150 s and brought back whenever play leaves it, with resident memory and the engine log
// sampled every 30 simulated seconds. Fails when a load fails, an object's position stops being
// a number, or memory grows after the first minute by more than its allowance.
//
//   hc_soak SCENE MINUTES [SEED]
#include "SoakPlayer.hpp"

#include "app/GameRuntime.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <unistd.h>
#include <vector>

#if defined(__SANITIZE_ADDRESS__)
extern "C" std::size_t __sanitizer_get_current_allocated_bytes(); // the sanitizer's own count
#else
#include <malloc.h>
#endif

namespace {

constexpr double kFrame = 1.0 / 60.0;
constexpr int kSampleFrames = 30 * 60;   // a memory and log sample every 30 simulated seconds
constexpr int kRestartFrames = 150 * 60; // the level starts over, as its restart button does
constexpr int kElsewhereFrames = 3 * 60; // how long play may stay in another scene before it is brought back
// Growth allowed after the first minute. The heap is the leak check: assets made on first use
// and the like stay well under a megabyte. Resident memory also holds what the allocator keeps
// back (the sanitizer's hold on freed memory, a scene built beside the old one at a load), so its
// allowance only catches a runaway.
constexpr double kHeapAllowanceMb = 1;
constexpr double kResidentAllowanceMb = 32;
constexpr std::size_t kLogCap = 100000;  // lines kept between samples, for a scene that logs every frame

double residentMb() {
    long pages = 0;
    long resident = 0;
    if (std::FILE* f = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2) resident = 0;
        std::fclose(f);
    }
    return static_cast<double>(resident) * static_cast<double>(::sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

// Bytes the game holds on the heap now: a leak shows here before the allocator's caches hide it.
double heapMb() {
#if defined(__SANITIZE_ADDRESS__)
    const double bytes = static_cast<double>(__sanitizer_get_current_allocated_bytes());
#else
    const struct mallinfo2 info = mallinfo2();
    const double bytes = static_cast<double>(info.uordblks + info.hblkhd);
#endif
    return bytes / (1024.0 * 1024.0);
}

// The path of the first object whose position is not a finite number, or nothing.
std::string brokenObject(engine::Scene& scene) {
    std::string broken;
    scene.forEachObject([&](engine::GameObject& o) {
        const engine::Vec3 p = o.transform().position();
        if (broken.empty() && !(std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z))) broken = o.path();
    });
    return broken;
}

// How much higher memory stands late in the run than early, from the first minute on: the peak
// of the later half of the samples over the peak of the earlier half. A leak raises it; a cache
// filled once, or a sample taken while play was in another scene, does not. A run of a minute
// or less compares its own samples.
double growthAfterFirstMinute(const std::vector<double>& samples) {
    const std::size_t from = samples.size() > 2 ? 1 : 0; // the sample at one minute
    if (samples.size() - from < 2) return 0;
    const auto middle = samples.begin() + static_cast<std::ptrdiff_t>(from + (samples.size() - from) / 2);
    return *std::max_element(middle, samples.end()) - *std::max_element(samples.begin() + static_cast<std::ptrdiff_t>(from), middle);
}

[[noreturn]] void fail(int scene, const std::string& what) {
    std::cout << "soak: scene " << scene << ": " << what << "\n";
    std::exit(1);
}

} // namespace

#if defined(__SANITIZE_ADDRESS__)
// AddressSanitizer holds freed memory back (256 MB by default) to catch late uses; a small hold
// keeps that check while resident memory can still show a leak within a few minutes.
extern "C" const char* __asan_default_options() { return "quarantine_size_mb=16"; }
#endif

int main(int argc, char** argv) {
    if (argc < 3) {
        std::cerr << "usage: hc_soak SCENE MINUTES [SEED]\n";
        return 2;
    }
    const int scene = std::atoi(argv[1]);
    const double minutes = std::atof(argv[2]);
    const unsigned seed = argc > 3 ? static_cast<unsigned>(std::atoi(argv[3])) : 1;

    app::RuntimeOptions options;
    options.dataDir = HC_SOURCE_DIR;
    options.platform = engine::Platform::Android;
    app::GameRuntime runtime(options);
    runtime.log().setCapacity(kLogCap);
    engine::Engine& engine = runtime.engine();
    reliability::SoakPlayer player(seed, engine.screenWidth(), engine.screenHeight());
    // The catalog makes each sound the first time it is asked for; a scene's tune (a megabyte or
    // more) first met late in the run is not growth, so every sound is made before the run.
    for (const std::string& name : engine.assets().soundNames())
        engine.assets().sound(name);
    // Likewise the land round a level is made on the level's first load and kept for the run, so
    // every scene is loaded once before the run.
    for (const auto& [index, file] : runtime.sceneFiles().sceneFiles())
        if (!engine.loadSceneNow(index)) fail(scene, "the load of scene " + std::to_string(index) + " failed");

    const auto load = [&](const char* why) {
        const engine::Status loaded = engine.loadSceneNow(scene);
        if (!loaded) fail(scene, std::string("the load ") + why + " failed: " + loaded.message());
    };
    load("at the start");

    const long frames = std::lround(minutes * 60 / kFrame);
    int restarts = 0;
    int returns = 0;
    int sinceLoad = 0;
    int elsewhere = 0;
    std::vector<double> memory;
    std::vector<double> heap;
    std::vector<std::size_t> logLines;
    for (long f = 1; f <= frames; ++f) {
        runtime.runFrame(static_cast<float>(kFrame), player.next(kFrame, engine.scene()));
        ++sinceLoad;
        elsewhere = engine.sceneIndex() == scene ? 0 : elsewhere + 1;
        if (elsewhere >= kElsewhereFrames) {
            load("back from another scene");
            ++returns;
            sinceLoad = elsewhere = 0;
        } else if (sinceLoad >= kRestartFrames) {
            load("of a restart");
            ++restarts;
            sinceLoad = 0;
        }
        if (f % kSampleFrames == 0) {
            if (engine.scene())
                if (const std::string broken = brokenObject(*engine.scene()); !broken.empty())
                    fail(scene, "after " + std::to_string(f) + " frames the position of " + broken + " is not a number");
            memory.push_back(residentMb());
            heap.push_back(heapMb());
            logLines.push_back(runtime.log().lines().size());
            runtime.log().clear();
        }
    }

    std::printf("soak: scene %d: %.1f simulated minutes, %ld frames, %d restarts, %d returns from other scenes\n", scene,
                minutes, frames, restarts, returns);
    std::printf("soak: scene %d: resident MB every 30 s:", scene);
    for (double m : memory) std::printf(" %.1f", m);
    std::printf("\nsoak: scene %d: heap MB every 30 s:", scene);
    for (double m : heap) std::printf(" %.2f", m);
    std::printf("\nsoak: scene %d: log lines every 30 s:", scene);
    for (std::size_t n : logLines) std::printf(" %zu", n);
    const double residentGrowth = growthAfterFirstMinute(memory);
    const double heapGrowth = growthAfterFirstMinute(heap);
    std::printf("\nsoak: scene %d: growth after the first minute: resident %+.1f MB (allowed %.0f), heap %+.2f MB "
                "(allowed %.0f)\n",
                scene, residentGrowth, kResidentAllowanceMb, heapGrowth, kHeapAllowanceMb);
    if (heapGrowth > kHeapAllowanceMb) fail(scene, "the heap grew by " + std::to_string(heapGrowth) + " MB");
    if (residentGrowth > kResidentAllowanceMb)
        fail(scene, "resident memory grew by " + std::to_string(residentGrowth) + " MB");
    return 0;
}
