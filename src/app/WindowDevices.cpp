#include "app/WindowDevices.hpp"

#include "engine/assets/Catalog.h"

namespace app {

WindowDevices::WindowDevices(const engine::render::WindowOptions& options)
    : window_(options), textures_([this](std::string_view name) { return catalogImage(name); }),
      renderer_(textures_), gui_(window_.sdlWindow(), window_.glContext()) {}

const engine::render::ImageView* WindowDevices::catalogImage(std::string_view name) {
    if (const auto found = images_.find(name); found != images_.end()) return &found->second;
    const engine::assets::Image* image = engine::assets::Catalog::builtIn().image(name);
    if (image == nullptr) return nullptr;
    // Catalog entries live as long as the program, so a view of their pixels is enough.
    return &images_.emplace(std::string(name), engine::render::ImageView{image->width, image->height, image->rgba.data()})
                .first->second;
}

} // namespace app
