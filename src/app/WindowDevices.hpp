#pragma once

#include "engine/audio/AudioDevice.hpp"
#include "engine/gui/ImGuiBackend.hpp"
#include "engine/gui/UiFonts.hpp"
#include "engine/render/GlRenderer.hpp"
#include "engine/render/TextureCache.hpp"
#include "engine/render/Window.hpp"

#include <map>
#include <string>

namespace app {

// The devices a window run draws and sounds with, made once per process: the window
// and its GL context, the texture cache over the asset catalog, the renderer, the
// GUI backend with the game's fonts, and the sound device (silent without one).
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

  private:
    const engine::render::ImageView* catalogImage(std::string_view name);

    std::map<std::string, engine::render::ImageView, std::less<>> images_;
    engine::render::Window window_;
    engine::render::TextureCache textures_;
    engine::render::GlRenderer renderer_;
    engine::gui::ImGuiBackend gui_;
    engine::gui::UiFonts fonts_;
    engine::audio::AudioDevice audio_;
};

} // namespace app
