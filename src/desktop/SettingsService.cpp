/*
 * Sends reads and writes of the settings either to the file or to an in-memory copy, a choice
 * fixed at construction, so callers need not know which is in use. Both change and reset store
 * first, then update the UI scale and keys, then call the effect, which therefore sees the stored
 * values.
 */
#include "desktop/SettingsService.hpp"

#include "desktop/KeyBindings.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/Scene.hpp"

namespace desktop {

SettingsService::SettingsService(engine::Engine& engine, const std::optional<std::filesystem::path>& file,
                                 engine::Log& log)
    : engine_(engine), log_(log) {
    if (file) file_ = std::make_unique<engine::PlayerSettingsFile>(*file, log);
    applyToEngine();
}

const engine::PlayerSettings& SettingsService::settings() const {
    return file_ ? file_->settings() : inMemory_;
}

void SettingsService::change(const engine::PlayerSettings& settings) {
    if (file_)
        file_->set(settings);
    else
        inMemory_ = settings;
    applyToEngine();
    if (effect_) effect_(this->settings());
}

void SettingsService::reset() {
    if (file_)
        file_->reset();
    else
        inMemory_ = {};
    applyToEngine();
    if (effect_) effect_(settings());
}

void SettingsService::bindKeys(KeyBindings& keys) {
    keys_ = &keys;
    applyToEngine();
}

void SettingsService::applyToEngine() {
    engine_.setUiScale(static_cast<float>(settings().uiScale) / 100.0f);
    // keys_ is null until bindKeys runs. The constructor's pass can therefore set just the UI
    // scale, and bindKeys has to apply once more itself.
    if (keys_) keys_->apply(settings().keys, log_);
}

SettingsService* SettingsAccess::of(engine::Scene& scene) {
    auto* access = scene.system<SettingsAccess>();
    return access ? &access->service : nullptr;
}

} // namespace desktop
