/*
 * Derives the data, state and config directories from environment variables, with HOME as the
 * fallback. fromEnvironment settles all three at the start and throws if one has no place, but
 * touches no disk. Directories are created later, when their getter is called, so a getter can
 * throw as well.
 */
#include "engine/platform/Paths.hpp"

#include "engine/platform/FileIo.hpp"

#include <cstdlib>
#include <stdexcept>

namespace engine {
namespace {

struct BaseDirectory {
    const char* variable;     // the XDG variable that names it
    const char* homeRelative; // where it is below HOME when the variable is unset
};

constexpr BaseDirectory kData{"XDG_DATA_HOME", ".local/share"};
constexpr BaseDirectory kState{"XDG_STATE_HOME", ".local/state"};
constexpr BaseDirectory kConfig{"XDG_CONFIG_HOME", ".config"};

// A relative or empty value is ignored, as the XDG rules ask.
std::optional<std::filesystem::path> absoluteFrom(const std::optional<std::string>& value) {
    if (!value || value->empty()) return std::nullopt;
    std::filesystem::path path(*value);
    if (!path.is_absolute()) return std::nullopt;
    return path;
}

// With HOME=/home/u and XDG_DATA_HOME unset, the data folder goes below /home/u/.local/share; with
// XDG_DATA_HOME=/d it goes directly below /d, and HOME is not looked up.
std::filesystem::path resolve(const BaseDirectory& base, const Paths::Environment& environment) {
    if (auto fromVariable = absoluteFrom(environment(base.variable)))
        return *fromVariable / Paths::kGameFolder;
    if (auto home = absoluteFrom(environment("HOME"))) return *home / base.homeRelative / Paths::kGameFolder;
    throw std::runtime_error(std::string("cannot place the game's files: neither ") + base.variable +
                             " nor HOME names an absolute directory");
}

// Runs on every getter call, so a directory deleted during the run is made again at the next
// request; for an existing one it changes nothing.
std::filesystem::path ensure(const std::filesystem::path& dir) {
    if (auto error = createDirectories(dir)) throw std::runtime_error(*error);
    return dir;
}

} // namespace

Paths Paths::fromEnvironment() {
    return fromEnvironment([](const std::string& name) -> std::optional<std::string> {
        // getenv gives null for an unset variable, which must not reach the std::string
        // constructor. The value is copied because a later change to the environment may
        // invalidate the pointer.
        const char* value = std::getenv(name.c_str());
        if (!value) return std::nullopt;
        return std::string(value);
    });
}

Paths Paths::fromEnvironment(const Environment& environment) {
    // One at a time, so the first missing directory is the one reported.
    auto data = resolve(kData, environment);
    auto state = resolve(kState, environment);
    // Arguments are evaluated in an unspecified order, so only one resolve() may stand in this
    // call if the order of failures is to stay fixed.
    return Paths(std::move(data), std::move(state), resolve(kConfig, environment));
}

Paths::Paths(std::filesystem::path dataDir, std::filesystem::path stateDir, std::filesystem::path configDir)
    : data_(std::move(dataDir)), state_(std::move(stateDir)), config_(std::move(configDir)) {}

std::filesystem::path Paths::dataDir() const {
    return ensure(data_);
}
std::filesystem::path Paths::stateDir() const {
    return ensure(state_);
}
std::filesystem::path Paths::configDir() const {
    return ensure(config_);
}

} // namespace engine
