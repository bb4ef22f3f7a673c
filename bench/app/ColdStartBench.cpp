// From launching the game to its first menu frame drawn in a 1280 x 768 window: the game is started
// with --frames 1 and timed until it has drawn that frame and closed. Each launch gets its own
// empty data, config and state folders; `cold` launches also get an empty cache folder, `warm`
// ones the cache the previous launch left. Needs an X display: run under xvfb-run.

#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;

// Runs the game once with these XDG folders; the seconds it took, or a negative number when it failed.
double launch(const fs::path& home, const fs::path& cache) {
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) {
        const std::string entry(*e);
        if (!entry.starts_with("XDG_DATA_HOME=") && !entry.starts_with("XDG_CONFIG_HOME=") &&
            !entry.starts_with("XDG_STATE_HOME=") && !entry.starts_with("XDG_CACHE_HOME="))
            env.push_back(entry);
    }
    env.push_back("XDG_DATA_HOME=" + (home / "data").string());
    env.push_back("XDG_CONFIG_HOME=" + (home / "config").string());
    env.push_back("XDG_STATE_HOME=" + (home / "state").string());
    env.push_back("XDG_CACHE_HOME=" + cache.string());
    std::vector<char*> envp;
    for (std::string& e : env)
        envp.push_back(e.data());
    envp.push_back(nullptr);
    std::string game = HC_GAME;
    std::vector<std::string> args = {game, "--frames", "1", "--size", "1280x768"};
    std::vector<char*> argv;
    for (std::string& a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);

    const auto begin = std::chrono::steady_clock::now();
    pid_t pid = 0;
    if (posix_spawn(&pid, game.c_str(), nullptr, nullptr, argv.data(), envp.data()) != 0) return -1;
    int status = 0;
    if (waitpid(pid, &status, 0) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return -1;
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
}

void BM_StartToFirstMenuFrame(benchmark::State& state) {
    if (std::getenv("DISPLAY") == nullptr) {
        state.SkipWithError("no DISPLAY: run under xvfb-run");
        return;
    }
    const bool warm = state.range(0) == 1;
    const fs::path root = fs::temp_directory_path() / ("hc-start-bench-" + std::to_string(getpid()));
    const fs::path sharedCache = root / "cache";
    if (warm && launch(root / "first", sharedCache) < 0) state.SkipWithError("the game did not start");
    int run = 0;
    for (auto _ : state) {
        const fs::path home = root / ("run" + std::to_string(run));
        const fs::path cache = warm ? sharedCache : home / "cache";
        const double seconds = launch(home, cache);
        if (seconds < 0) {
            state.SkipWithError("the game did not start");
            break;
        }
        state.SetIterationTime(seconds);
        ++run;
    }
    fs::remove_all(root);
}
BENCHMARK(BM_StartToFirstMenuFrame)->ArgName("warm")->Arg(0)->Arg(1)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

} // namespace
