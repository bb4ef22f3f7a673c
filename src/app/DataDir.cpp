/*
 * Picks the data directory from the environment, the installed layout or the source tree, in that
 * order.
 */
#include "app/DataDir.hpp"

#include <cstdlib>
#include <system_error>

namespace app {

namespace {
bool holdsScenes(const std::filesystem::path& dir) {
    // With an error code, an unreadable path counts as no directory instead of throwing.
    std::error_code ec;
    return std::filesystem::is_directory(dir / "scenes", ec);
}
} // namespace

std::filesystem::path findDataDir(const char* argv0) {
    // An empty variable counts as unset; a set one is returned unchecked.
    if (const char* env = std::getenv("HC_DATA_DIR"); env && *env) return env;
    std::error_code ec;
    const std::filesystem::path exe = std::filesystem::canonical("/proc/self/exe", ec);
    const std::filesystem::path program = ec ? std::filesystem::path(argv0 ? argv0 : "") : exe;
    // Two levels up from the program: /usr/bin/game gives /usr/share/harlow-courier.
    const std::filesystem::path installed = program.parent_path().parent_path() / "share" / "harlow-courier";
    if (holdsScenes(installed)) return installed;
    return HC_SOURCE_DIR;
}

} // namespace app
