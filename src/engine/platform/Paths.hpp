#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace engine {

// The player's own directories for this game, after the XDG base-directory rules:
// $XDG_DATA_HOME (else ~/.local/share), $XDG_STATE_HOME (else ~/.local/state) and
// $XDG_CONFIG_HOME (else ~/.config), each with "harlow-courier" below it.
class Paths {
  public:
    // Looks up an environment variable; nothing when it is unset.
    using Environment = std::function<std::optional<std::string>(const std::string& name)>;

    static constexpr const char* kGameFolder = "harlow-courier";
    static constexpr const char* kPreferencesFileName = "prefs.json";
    static constexpr const char* kLogFileName = "harlow-courier.log";

    // Throws std::runtime_error when neither the XDG variable nor HOME gives an
    // absolute directory.
    static Paths fromEnvironment();
    static Paths fromEnvironment(const Environment& environment);

    Paths(std::filesystem::path dataDir, std::filesystem::path stateDir, std::filesystem::path configDir);

    // Each directory is created when first asked for; throws std::runtime_error
    // naming the directory when it cannot be made.
    std::filesystem::path dataDir() const;
    std::filesystem::path stateDir() const;
    std::filesystem::path configDir() const;

    std::filesystem::path preferencesFile() const { return dataDir() / kPreferencesFileName; }
    std::filesystem::path logFile() const { return stateDir() / kLogFileName; }

  private:
    std::filesystem::path data_;
    std::filesystem::path state_;
    std::filesystem::path config_;
};

} // namespace engine
