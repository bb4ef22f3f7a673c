#pragma once

#include "engine/audio/AudioDevice.hpp"
#include "engine/gui/ImGuiBackend.hpp"
#include "engine/gui/UiFonts.hpp"
#include "engine/render/GlRenderer.hpp"
#include "engine/render/TextureCache.hpp"
#include "engine/render/Window.hpp"

#include <string_view>

namespace engine::assets {
class Catalog;
}

namespace app {

// The devices a window run draws and sounds with, made once per process: the window
// and its GL context, the texture cache over the asset catalog of the engine it
// draws, the renderer, the GUI backend with the game's fonts, and the sound device
// (silent without one).
class WindowDevices {
  public:
    // Throws std::runtime_error naming what could not start (no display, no OpenGL 3.3).
    explicit WindowDevices(const engine::render::WindowOptions& options);
    WindowDevices(const WindowDevices&) = delete;
    WindowDevices& operator=(const WindowDevices&) = delete;

    engine::render::Window& window() { return window_; }
    engine::render::TextureCache& textures() { return textures_; }
    engine::render::GlRenderer& renderer() { return renderer_; }
    engine::gui::ImGuiBackend& gui() { return gui_; }
    const engine::gui::UiFonts& fonts() const { return fonts_; }
    engine::audio::AudioDevice& audio() { return audio_; }
    // Where pictures not yet uploaded come from. Every run of the game in a process holds the same
    // entries, so the textures made from one engine's catalog serve the next (a replay of many files).
    void useCatalog(const engine::assets::Catalog& catalog) { catalog_ = &catalog; }

  private:
    const engine::render::ImageView* catalogImage(std::string_view name);

    const engine::assets::Catalog* catalog_ = nullptr;
    engine::render::ImageView lookedUp_; // read at once by the upload, not kept
    engine::render::Window window_;
    engine::render::TextureCache textures_;
    engine::render::GlRenderer renderer_;
    engine::gui::ImGuiBackend gui_;
    engine::gui::UiFonts fonts_;
    engine::audio::AudioDevice audio_;
};

} // namespace app
