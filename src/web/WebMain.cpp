// The game in a browser: the window run, given one frame each time the browser draws.
// The page (index.html, page.js) holds what only a browser has: the stored files, the
// back gesture, the first touch that allows sound.

#include "app/GameRuntime.hpp"
#include "app/WindowRun.hpp"
#include "engine/platform/Paths.hpp"
#include "engine/platform/PlayerSettings.hpp"
#include "web/PageHooks.hpp"

#include <emscripten.h>
#include <iostream>
#include <memory>

namespace {

// iPhones and iPads (which also call themselves Macintosh, but have a touch screen)
// take the game's iPhone paths; every other browser is the Android phone the game
// was made for.
EM_JS(int, runsOnApplePhone, (), {
    const agent = navigator.userAgent;
    return /iPhone|iPad|iPod/.test(agent) || (/Macintosh/.test(agent) && navigator.maxTouchPoints > 1);
});

struct WebGame {
    std::unique_ptr<app::GameRuntime> runtime;
    std::unique_ptr<app::WindowRun> window;
};

WebGame* game = nullptr; // lives as long as the page

void playOneFrame() {
    if (!game->window->frame({})) emscripten_cancel_main_loop();
}

} // namespace

int main() {
    // The page sets XDG_DATA_HOME and XDG_CONFIG_HOME to folders kept in the browser's storage.
    const engine::Paths paths = engine::Paths::fromEnvironment();
    app::RuntimeOptions runtime;
    runtime.dataDir = "/game";
    runtime.prefsFile = paths.preferencesFile();
    runtime.settingsFile = engine::PlayerSettingsFile::defaultLocation(paths);
    runtime.platform = runsOnApplePhone() ? engine::Platform::IPhone : engine::Platform::Android;
    app::PlayOptions play;
    play.touch = true; // a mouse on a computer plays as the first finger

    game = new WebGame;
    try {
        game->runtime = std::make_unique<app::GameRuntime>(runtime);
        game->window = std::make_unique<app::WindowRun>(*game->runtime, play);
    } catch (const std::exception& e) {
        std::cerr << "harlow-courier: " << e.what() << "\n";
        return 1;
    }
    web::connectPage(*game->runtime);
    const engine::Status loaded = game->runtime->engine().loadSceneNow(0);
    if (!loaded) {
        std::cerr << "harlow-courier: " << loaded.message() << "\n";
        return 1;
    }
    // 0: at the browser's own frame rate.
    emscripten_set_main_loop(playOneFrame, 0, false);
    return 0;
}
