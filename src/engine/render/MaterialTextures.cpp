#include "engine/render/MaterialTextures.hpp"

#include "engine/render/GlTexture.hpp"

#include <array>
#include <cstdint>
#include <utility>

namespace engine::render {
namespace {

// Repeating, for surfaces laid by the metre. Nearest between mip levels: on a software renderer a
// second level per pixel costs more than the faint seam it hides.
const TextureSampling kSurfaces{GL_LINEAR_MIPMAP_NEAREST, GL_REPEAT};

} // namespace

MaterialTextures::MaterialTextures(ImageLookup images) : images_(std::move(images)) {
    const std::array<std::uint8_t, 4> white{255, 255, 255, 255};
    white_ = uploadTexture(1, 1, 4, white.data(), kSurfaces);
}

MaterialTextures::~MaterialTextures() {
    for (const auto& [name, id] : textures_)
        if (id != white_) glDeleteTextures(1, &id);
    glDeleteTextures(1, &white_);
}

GLuint MaterialTextures::texture(const std::string& name) {
    if (const auto found = textures_.find(name); found != textures_.end()) return found->second;
    const ImageView* image = images_ ? images_(name) : nullptr;
    const bool usable = image != nullptr && image->width > 0 && image->height > 0 && image->rgba != nullptr;
    const GLuint id = usable ? uploadTexture(image->width, image->height, 4, image->rgba, kSurfaces) : white_;
    textures_.emplace(name, id);
    return id;
}

} // namespace engine::render
