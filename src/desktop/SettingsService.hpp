#pragma once

#include "engine/core/SceneSystem.hpp"
#include "engine/platform/PlayerSettings.hpp"

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>

namespace engine {
class Engine;
class Log;
class Scene;
} // namespace engine

namespace desktop {

class KeyBindings;

// The player's settings for one run of the game: kept in the settings file (in memory
// for scenarios and tests), and put into effect: the UI scale on the engine at once,
// the window and the sound through the effect a window run installs, the keys on the
// key table once it is bound.
class SettingsService {
  public:
    using Effect = std::function<void(const engine::PlayerSettings&)>;

    // With no file the settings start at their defaults and last for the run.
    SettingsService(engine::Engine& engine, const std::optional<std::filesystem::path>& file,
                    engine::Log& log);

    const engine::PlayerSettings& settings() const;
    // Saves the settings and puts them into effect.
    void change(const engine::PlayerSettings& settings);
    // The defaults, saved and put into effect.
    void reset();
    // Called after every change with the new settings; not called now.
    void setEffect(Effect effect) { effect_ = std::move(effect); }
    // The table the player's keys go to, now and after every change.
    void bindKeys(KeyBindings& keys);
    KeyBindings* keys() const { return keys_; }

  private:
    void applyToEngine();

    engine::Engine& engine_;
    engine::Log& log_;
    KeyBindings* keys_ = nullptr;
    std::unique_ptr<engine::PlayerSettingsFile> file_;
    engine::PlayerSettings inMemory_;
    Effect effect_;
};

// How a scene's components reach the run's settings.
class SettingsAccess : public engine::SceneSystem {
  public:
    explicit SettingsAccess(SettingsService& settings) : service(settings) {}
    SettingsService& service;

    // The settings of the run a scene belongs to; null in a scene run without them.
    static SettingsService* of(engine::Scene& scene);
};

} // namespace desktop
