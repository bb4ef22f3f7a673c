/*
 * Turns a scene into one shown window frame: the 3D draw list is built, faded, shaken and drawn,
 * the GUI goes over it, sound is synced, and the buffers are swapped. Requests such as a
 * screenshot or a shake are only noted by the setters and take effect in the next frame drawn. In
 * a replay it also polls the window's events and paces the frames, which a played run leaves to
 * its own loop.
 */
#include "app/WindowPresenter.hpp"

#include "app/WindowDevices.hpp"
#include "desktop/ControlBridge.hpp"
#include "desktop/ControlFade.hpp"
#include "engine/components/TopLayer.hpp"
#include "engine/gui/GuiDrawer.hpp"
#include "engine/gui/HouseAdDrawer.hpp"
#include "engine/gui/WidgetDrawer.hpp"
#include "engine/platform/Log.hpp"
#include "engine/platform/PlatformServices.hpp"
#include "engine/render/Screenshot.hpp"

#include <SDL.h>
#include <imgui.h>
#include <stdexcept>
#include <thread>
#include <unordered_set>

namespace app {

WindowPresenter::WindowPresenter(WindowDevices& devices) : devices_(devices), sound_(devices.audio()) {}

void WindowPresenter::present(engine::Scene& scene) {
    if (closed_) return;
    engine::Engine& engine = scene.engine();
    // Set before anything is drawn, because a texture not yet uploaded is looked up in this
    // catalog during the draw.
    devices_.useCatalog(engine.assets());
    if (replay_) followReplayWindow(engine);
    // Checked again because the events just polled may have closed the window.
    if (closed_) return;
    const glm::ivec2 drawable = devices_.window().drawableSize();
    const engine::Vec2 screen(static_cast<float>(engine.screenWidth()),
                              static_cast<float>(engine.screenHeight()));

    engine::render::FrameScene& frame = frames_.build(scene);
    const bool fadePads = controls_ && controls_->keysInUse();
    if (fadePads) desktop::fadeControlSprites(frame);
    shake_.apply(frame, engine.clock().unscaledDeltaTime());
    devices_.renderer().draw(frame, drawable);

    devices_.gui().newFrame();
    ImDrawList& list = *ImGui::GetBackgroundDrawList();
    const std::unordered_set<const engine::GameObject*> top = engine::topLayerObjects(scene);
    const std::unordered_set<const void*> topDrawn(top.begin(), top.end());
    // Two passes over one list: what lies outside the top layer first, then the top layer, so the
    // latter covers both widgets and GUI of the former.
    engine::gui::drawWidgets(scene, devices_.textures(), devices_.fonts(), list, top, false);
    engine::gui::drawGui(engine.gui(), devices_.textures(), list, topDrawn, false);
    // Works on what the list holds so far, so it must stay between the passes: top layer pictures
    // added later keep their full strength.
    if (fadePads) desktop::fadeControlPictures(list, desktop::controlTextures(devices_.textures()));
    engine::gui::drawWidgets(scene, devices_.textures(), devices_.fonts(), list, top, true);
    engine::gui::drawGui(engine.gui(), devices_.textures(), list, topDrawn, true);
    engine::gui::drawHouseAds(houseAds_, engine.services().ads(), screen, devices_.textures(), list);
    devices_.gui().render();
    for (const std::string& name : devices_.textures().takeMissing())
        engine.log().write("No picture named \"" + name + "\" to draw");

    sound_.sync(scene);

    if (screenshot_) {
        // The request is cleared before the attempt, so a failed save is logged once and not tried
        // again each frame.
        const std::filesystem::path file = *std::exchange(screenshot_, std::nullopt);
        try {
            // Read before the swap, since OpenGL leaves the back buffer undefined after it.
            engine::render::saveScreenshot(file.string(), drawable);
            screenshotWritten_ = true;
            engine.log().write("Screenshot saved to " + file.string());
        } catch (const std::runtime_error& e) {
            engine.log().write(std::string("Screenshot failed: ") + e.what());
        }
    }
    devices_.window().swap();
    if (replay_) waitForFrameTime(engine);
}

void WindowPresenter::followReplayWindow(const engine::Engine& engine) {
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        devices_.gui().processEvent(event);
        if (event.type == SDL_QUIT) closed_ = true;
    }
    const glm::ivec2 wanted(engine.screenWidth(), engine.screenHeight());
    const glm::ivec2 drawable = devices_.window().drawableSize();
    // A drawable without area would make the scale below zero and the division by it meaningless.
    if (drawable == wanted || drawable.x <= 0 || drawable.y <= 0) return;
    // A high-DPI window has more pixels than screen units.
    const glm::vec2 perUnit = glm::vec2(drawable) / glm::vec2(devices_.window().windowSize());
    // Adding 0.5 rounds, as the cast cuts off fractions. With 1280x768 pixels on a 640x384 window
    // the scale is 2, so a wanted 800x480 gives a window of 400x240.
    const glm::ivec2 size = glm::ivec2(glm::vec2(wanted) / perUnit + 0.5f);
    SDL_SetWindowSize(devices_.window().sdlWindow(), size.x, size.y);
    SDL_SetWindowPosition(devices_.window().sdlWindow(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
}

void WindowPresenter::waitForFrameTime(const engine::Engine& engine) {
    using Clock = std::chrono::steady_clock;
    const auto frameTime = std::chrono::duration_cast<Clock::duration>(
        std::chrono::duration<double>(engine.clock().unscaledDeltaTime()));
    const Clock::time_point due = lastShown_ + frameTime;
    const Clock::time_point now = Clock::now();
    if (due > now) std::this_thread::sleep_until(due);
    // Taking the due time, not the waking time, keeps a late wake-up from adding to later frames.
    // With 20 ms frames and the last shown at 100, a frame ready at 112 waits for 120; one ready
    // at 130 goes at once and the next is due at 150, so lost time is not caught up.
    lastShown_ = std::max(now, due);
}

} // namespace app
