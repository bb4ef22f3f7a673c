/*
 * Carries settings changes to the window, sound and picture, and passes SDL events on to the
 * gamepad and the screenshot key. The constructor applies volumes and picture once and then
 * registers apply as the service's effect. From then on each change is compared with applied_, the
 * settings last seen, to find what has to be acted on.
 */
#include "desktop/WindowExtras.hpp"

#include "desktop/KeyBindings.hpp"
#include "desktop/Screenshots.hpp"
#include "desktop/SettingsService.hpp"
#include "engine/input/SdlInput.hpp"
#include "engine/platform/Log.hpp"
#include "engine/render/GlRenderer.hpp"
#include "engine/render/Window.hpp"

#include <chrono>

namespace desktop {
namespace {

engine::render::RenderOptions picture(const engine::PlayerSettings& s) {
    return {s.renderScale, s.shadows, s.effects};
}

} // namespace

WindowExtras::WindowExtras(engine::Log& log, SettingsService& settings, const KeyBindings& bindings,
                           engine::render::Window& window, Sound presenter)
    : log_(log), settings_(settings), bindings_(bindings), window_(window), presenter_(std::move(presenter)),
      gamepad_(log), applied_(settings.settings()) {
    // Percentages become factors, so 80 gives 0.8. Window size and full screen are not applied
    // here: applied_ already holds their values, so apply leaves them alone until they change.
    presenter_.setVolumes(static_cast<float>(applied_.musicVolume) / 100.0f,
                          static_cast<float>(applied_.effectsVolume) / 100.0f);
    presenter_.setPicture(picture(applied_));
    settings_.setEffect([this](const engine::PlayerSettings& s) { apply(s); });
}

WindowExtras::~WindowExtras() {
    // The effect captures this object, and the service outlives it; left installed, it would be
    // called on a destroyed object at the next change.
    settings_.setEffect({});
}

// Only what changed is put into effect: a window sized by --size or by hand stays so
// until the player picks a size.
void WindowExtras::apply(const engine::PlayerSettings& s) {
    if (s.musicVolume != applied_.musicVolume || s.effectsVolume != applied_.effectsVolume)
        presenter_.setVolumes(static_cast<float>(s.musicVolume) / 100.0f,
                              static_cast<float>(s.effectsVolume) / 100.0f);
    if (s.fullscreen != applied_.fullscreen && !window_.setFullscreen(s.fullscreen))
        log_.write(std::string("Cannot switch full screen: ") + SDL_GetError());
    const bool resized = s.windowWidth != applied_.windowWidth || s.windowHeight != applied_.windowHeight;
    // Tested after the full-screen switch above, so a change that leaves full screen and picks a
    // new size together is judged by the window's state after the switch.
    if (resized && !window_.isFullscreen()) {
        SDL_SetWindowSize(window_.sdlWindow(), s.windowWidth, s.windowHeight);
        SDL_SetWindowPosition(window_.sdlWindow(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
    }
    if (s.renderScale != applied_.renderScale || s.shadows != applied_.shadows || s.effects != applied_.effects)
        presenter_.setPicture(picture(s));
    applied_ = s;
}

void WindowExtras::takeScreenshot() {
    // A runtime_error from finding the folder, naming the file or making the request is logged
    // here, so it does not leave the event handler.
    try {
        const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
        std::tm local{};
        localtime_r(&now, &local);
        presenter_.requestScreenshot(nextScreenshotFile(screenshotFolder(), local));
    } catch (const std::runtime_error& e) {
        log_.write(std::string("Screenshot failed: ") + e.what());
    }
}

void WindowExtras::handle(const SDL_Event& e) {
    gamepad_.handle(e);
    // Repeats are skipped so that holding the key down takes one screenshot, not a stream of them.
    if (e.type == SDL_KEYDOWN && !e.key.repeat &&
        bindings_.bound(Action::Screenshot, engine::SdlInput::keyName(e.key.keysym.sym)))
        takeScreenshot();
}

} // namespace desktop
