/*
 * Builds everything one run of the game needs and joins it together: log, store, services,
 * component classes, scene files, engine, controls and settings. The constructor loads the content
 * and materials, then gives the engine its presenter, scene source, scene setups and frame hook.
 * After that, each runFrame passes the device input through the controls and on to the engine.
 * restartApp puts the class-wide state back without rebuilding any of these objects.
 */
#include "app/GameRuntime.hpp"

#include "app/GameComponents.hpp"
#include "content/GameContent.hpp"
#include "desktop/KeyGlyphs.hpp"
#include "engine/assets/Catalog.hpp"
#include "engine/components/UiSystem.hpp"
#include "engine/platform/FileRead.hpp"
#include "engine/physics/PhysicsSystem.hpp"
#include "engine/toolkits/JoystickEvents.hpp"

namespace app {

namespace {
// Both returns build the store in place, with a log only for the one backed by a file.
engine::PreferenceStore makeStore(const RuntimeOptions& o, engine::Log& log) {
    if (o.prefsFile) return engine::PreferenceStore(*o.prefsFile, log);
    return engine::PreferenceStore();
}

} // namespace

engine::assets::MaterialTable loadMaterialTable(const std::filesystem::path& dataDir,
                                                const engine::assets::Catalog& catalog) {
    const std::filesystem::path file = dataDir / "scenes" / engine::assets::MaterialTable::kFileName;
    const engine::FileContents contents = engine::readWholeFile(file, engine::kDocumentFileLimit);
    if (contents.status == engine::ReadStatus::Missing) return {};
    // Only a missing file counts as an empty table; any other failure to read stops the start with
    // the reader's own message.
    if (contents.status != engine::ReadStatus::Read) throw engine::assets::MaterialError(contents.error);
    // The predicate lets the parser ask whether a texture name is among the catalog's images.
    return engine::assets::MaterialTable::parse(contents.bytes, file.string(), [&catalog](const std::string& texture) {
        return catalog.hasImage(texture);
    });
}

// Members are built in the order the header declares them, whatever the order here. The log comes
// first because the store and the services take it, and the registry comes before the scene files
// that use it.
GameRuntime::GameRuntime(const RuntimeOptions& options)
    : prefs_(makeStore(options, log_)),
      services_(engine::BuildSettings::load(options.dataDir / engine::BuildSettings::kShippedFile), log_),
      registry_(makeRegistry()), scenes_(options.dataDir / "scenes", registry_,
                                         [this](engine::FieldKind kind, const std::string& name) {
                                             // Reads engine_, which is built after scenes_, so
                                             // this may be called only once the engine exists.
                                             return assetExists(kind, name);
                                         }),
      engine_(log_, prefs_, random_, services_), settings_(engine_, options.settingsFile, log_) {
    content::addGameContent(engine_.assets());
    // After the content, whose textures the materials name.
    engine_.assets().setMaterials(loadMaterialTable(options.dataDir, engine_.assets()));
    settings_.bindKeys(controls_.bindings());
    engine_.setPlatform(options.platform);
    engine_.setScreenSize(options.screenWidth, options.screenHeight);
    engine_.setPresenter(&headless_);
    engine_.setSceneSource(&scenes_);
    engine_.addSceneSetup([](engine::Scene& scene) { scene.addSystem(std::make_unique<engine::PhysicsSystem>(scene)); });
    engine_.addSceneSetup([](engine::Scene& scene) { scene.addSystem(std::make_unique<engine::UiSystem>(scene)); });
    engine_.addSceneSetup([](engine::Scene& scene) { engine::JoystickEvents::of(scene); });
    // The scene systems get the runtime's own settings and controls, so these are the same objects
    // from one scene to the next.
    engine_.addSceneSetup([this](engine::Scene& scene) {
        scene.addSystem(std::make_unique<desktop::SettingsAccess>(settings_));
        scene.addSystem(std::make_unique<desktop::ControlsAccess>(controls_));
    });
    // Adverts follow the engine's real-time clock rather than the frame's dt.
    engine_.addFrameHook([this] { services_.ads().update(engine_.clock().realtimeSinceStartup()); });
    registry_.resetToAppStart();
}

bool GameRuntime::assetExists(engine::FieldKind kind, const std::string& name) const {
    const engine::assets::Catalog& catalog = engine_.assets();
    switch (kind) {
    case engine::FieldKind::AudioClipAsset:
        return catalog.hasSound(name);
    case engine::FieldKind::Model:
        return catalog.hasMesh(name);
    case engine::FieldKind::Scenery:
        return catalog.hasScenery(name);
    case engine::FieldKind::Material:
        return catalog.materials().has(name);
    // Every kind not listed above is looked up as an image, so a new kind with another sort of
    // asset needs its own case.
    default:
        return catalog.hasImage(name);
    }
}

// Static, since it runs while the runtime's members are still being built.
engine::ComponentRegistry GameRuntime::makeRegistry() {
    engine::ComponentRegistry registry;
    registerGameComponents(registry);
    return registry;
}

void GameRuntime::setPresenter(engine::FramePresenter* presenter) {
    // The engine is never handed null: taking a window's presenter away puts the headless one
    // back.
    engine_.setPresenter(presenter ? presenter : &headless_);
}

void GameRuntime::runFrame(float dt, const engine::InputFrame& devices) {
    engine_.runFrame(dt, controls_.frameFor(engine_, devices, dt));
}

void GameRuntime::restartApp() {
    // The scene goes first, so none of its components are still loaded when the class-wide fields
    // are reset.
    engine_.unloadScene();
    registry_.resetToAppStart();
    // The class-wide advert handles are empty again; the adverts they named must not answer.
    services_.ads().forgetAdverts();
}

// Answers only when the URL opener in use is the recording one; with any other the cast gives null
// and the result is empty.
std::optional<std::string> GameRuntime::lastUrl() const {
    auto* recorder = dynamic_cast<const engine::RecordingUrlOpener*>(&services_.urlOpener());
    return recorder ? recorder->lastUrl() : std::nullopt;
}

// False as well when the quit service is not a QuitFlag, so a frame loop then gets no request from
// here.
bool GameRuntime::quitRequested() const {
    auto* flag = dynamic_cast<const engine::QuitFlag*>(&services_.quit());
    return flag && flag->requested();
}

} // namespace app
