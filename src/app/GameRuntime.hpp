#pragma once

#include "app/HeadlessPresenter.hpp"
#include "desktop/ControlBridge.hpp"
#include "desktop/SettingsService.hpp"
#include "engine/core/Engine.hpp"
#include "engine/platform/Log.hpp"
#include "engine/platform/PlatformServices.hpp"
#include "engine/platform/PreferenceStore.hpp"
#include "engine/platform/Random.hpp"
#include "engine/assets/Catalog.hpp"
#include "engine/assets/Material.hpp"
#include "engine/scene/ComponentRegistry.hpp"
#include "engine/scene/SceneLoader.hpp"

#include <filesystem>
#include <optional>

namespace app {

struct RuntimeOptions {
    std::filesystem::path dataDir;                  // holds scenes/ and config/
    std::optional<std::filesystem::path> prefsFile; // none: an in-memory store
    std::optional<std::filesystem::path> settingsFile; // the player's settings; none: defaults, in memory
    engine::Platform platform = engine::Platform::Linux;
    int screenWidth = 800;
    int screenHeight = 480;
};

// The scenes' materials from DATA/scenes/materials.json, naming textures of `catalog`; a
// missing file is an empty table, so a scene naming no material still loads and one that
// does is told the name is not in the table. Throws engine::assets::MaterialError naming
// the file and the entry.
engine::assets::MaterialTable loadMaterialTable(const std::filesystem::path& dataDir,
                                                const engine::assets::Catalog& catalog);

// One run of the game: its services, the engine context, the component classes
// and the scene files. The window, the headless mode and the scenario runner all
// play through one of these.
class GameRuntime {
public:
    // Throws engine::BuildSettingsError when the shipped settings file is missing or wrong,
    // engine::assets::MaterialError when the material table is damaged.
    explicit GameRuntime(const RuntimeOptions& options);
    GameRuntime(const GameRuntime&) = delete;
    GameRuntime& operator=(const GameRuntime&) = delete;

    engine::Engine& engine() { return engine_; }
    engine::Log& log() { return log_; }
    engine::PreferenceStore& prefs() { return prefs_; }
    engine::Random& random() { return random_; }
    engine::PlatformServices& services() { return services_; }
    const engine::ComponentRegistry& registry() const { return registry_; }
    engine::SceneFiles& sceneFiles() { return scenes_; }
    // The gamepad and shortcut keys on the on-screen controls.
    desktop::ControlBridge& controls() { return controls_; }
    const desktop::ControlBridge& controls() const { return controls_; }
    desktop::SettingsService& settings() { return settings_; }
    // Where the frames are shown: a window's presenter, or with none the headless one, which the
    // runtime starts with.
    void setPresenter(engine::FramePresenter* presenter);
    const HeadlessPresenter& headlessPresenter() const { return headless_; }

    // One frame, `dt` seconds after the last, with the input of the player's devices (a
    // window's or a scenario's) turned into the frame's input by the desktop layer first.
    void runFrame(float dt, const engine::InputFrame& devices);

    // A new run of the app: no scene, every class-wide field at its app-start value,
    // adverts forgotten; the store is kept.
    void restartApp();

    // The last address the recording stand-in opened (headless runs and scenarios).
    std::optional<std::string> lastUrl() const;
    // Whether the game asked to end; every frame loop reads it after each frame.
    bool quitRequested() const;

private:
    static engine::ComponentRegistry makeRegistry();
    bool assetExists(engine::FieldKind kind, const std::string& name) const;

    engine::Log log_;
    engine::PreferenceStore prefs_;
    engine::Random random_;
    engine::PlatformServices services_;
    engine::ComponentRegistry registry_;
    engine::SceneFiles scenes_;
    HeadlessPresenter headless_; // outlives the engine, which points to it
    engine::Engine engine_;
    desktop::ControlBridge controls_;
    desktop::SettingsService settings_;
};

} // namespace app
