/*
 * Merges two sources of held input, keys and mouse in `devices_` and controller events in `pads`,
 * into one input frame per step. Pressing, releasing or moving something only changes what is
 * held; the game sees it when `frames()` next runs. A scene that fails to load throws, so a test
 * cannot go on in the wrong scene.
 */
#include "DeskPlay.hpp"

#include <algorithm>
#include <stdexcept>

namespace desktop::test {

namespace {
app::RuntimeOptions options(engine::Platform platform) {
    app::RuntimeOptions o;
    o.dataDir = HC_SOURCE_DIR;
    o.platform = platform;
    return o;
}

// Both event builders stamp this one id, so buttons and axes come from the same controller.
constexpr SDL_JoystickID kPad = 3;
} // namespace

SDL_Event padButton(SDL_GameControllerButton which, bool down) {
    SDL_Event e{};
    e.type = down ? SDL_CONTROLLERBUTTONDOWN : SDL_CONTROLLERBUTTONUP;
    e.cbutton.which = kPad;
    e.cbutton.button = static_cast<Uint8>(which);
    return e;
}

SDL_Event padAxis(SDL_GameControllerAxis which, Sint16 value) {
    SDL_Event e{};
    e.type = SDL_CONTROLLERAXISMOTION;
    e.caxis.which = kPad;
    e.caxis.axis = static_cast<Uint8>(which);
    e.caxis.value = value;
    return e;
}

DeskPlay::DeskPlay(engine::Platform platform) : runtime(options(platform)) {}

void DeskPlay::load(int scene) {
    const engine::Status loaded = engine().loadSceneNow(scene);
    if (!loaded) throw std::runtime_error("scene " + std::to_string(scene) + ": " + loaded.message());
}

void DeskPlay::keyDown(const std::string& name) {
    devices_.key(name, true);
}

void DeskPlay::keyUp(const std::string& name) {
    devices_.key(name, false);
}

// The move goes first, so the button changes at the new point.
void DeskPlay::mouse(engine::Vec2 at, bool down) {
    devices_.mouseMove(at);
    devices_.mouseButton(down);
}

void DeskPlay::frames(int count) {
    constexpr float dt = 1.0f / 60.0f;
    for (int i = 0; i < count; ++i) {
        engine::InputFrame frame = devices_.nextFrame();
        pads.addTo(frame);
        runtime.runFrame(dt, frame);
    }
}

// The frame between down and up lets the game run once with the key held.
void DeskPlay::tapKey(const std::string& name) {
    keyDown(name);
    frames(1);
    keyUp(name);
    frames(1);
}

void DeskPlay::tapPad(SDL_GameControllerButton which) {
    pad(padButton(which, true));
    frames(1);
    pad(padButton(which, false));
    frames(1);
}

// Returns 33 frames in: one before Enter, two for the tap, 30 for the half second.
void DeskPlay::startLevel(int scene) {
    load(scene);
    frames(1);
    tapKey("return");
    seconds(0.5f);
}

// Matches a whole line, not a part of one.
bool DeskPlay::logged(const std::string& line) {
    const auto& lines = runtime.log().lines();
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

} // namespace desktop::test
