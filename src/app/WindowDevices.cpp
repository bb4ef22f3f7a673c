#include "app/WindowDevices.hpp"

#include "engine/assets/Catalog.hpp"

#include <SDL.h>

namespace app {

WindowDevices::WindowDevices(const engine::render::WindowOptions& options)
    : window_(options), textures_([this](std::string_view name) { return catalogImage(name); }),
      renderer_(textures_, [this](std::string_view name) { return catalogImage(name); }), gui_(window_.sdlWindow(), window_.glContext()) {
    // The display stays open until the process ends, after the window has gone:
    // closing it unloads the GL driver, and a leak checker can then no longer tell
    // the driver's own allocations from ours (sanitizer builds call them unknown).
    SDL_InitSubSystem(SDL_INIT_VIDEO);
}

const engine::render::ImageView* WindowDevices::catalogImage(std::string_view name) {
    const engine::assets::Image* image = catalog_ ? catalog_->image(name) : nullptr;
    if (image == nullptr) return nullptr;
    lookedUp_ = {image->width, image->height, image->rgba.data()};
    return &lookedUp_;
}

} // namespace app
