/*
 * Hands out GL texture ids by image name: a name's first request asks the lookup and uploads the
 * picture, and the result is stored in a map that later requests read. A name with no usable
 * picture is stored too, under one shared magenta texel, so it stays magenta even if the lookup
 * could supply it later.
 */
#include "engine/render/TextureCache.hpp"

#include "engine/render/GlTexture.hpp"

#include <array>
#include <cstdint>
#include <utility>

namespace engine::render {
namespace {

// Pictures are drawn once at their size or smaller, never repeated.
const TextureSampling kPictures{GL_LINEAR_MIPMAP_LINEAR, GL_CLAMP_TO_EDGE};

} // namespace

TextureCache::TextureCache(ImageLookup images) : images_(std::move(images)) {
    const std::array<std::uint8_t, 4> magenta{255, 0, 255, 255};
    missingTexture_ = uploadTexture(1, 1, 4, magenta.data(), kPictures);
}

TextureCache::~TextureCache() {
    for (const auto& [name, id] : textures_) {
        // Many names may hold the shared magenta id, so it is skipped here and deleted once after
        // the loop.
        if (id != missingTexture_) glDeleteTextures(1, &id);
    }
    glDeleteTextures(1, &missingTexture_);
}

GLuint TextureCache::texture(std::string_view name) {
    if (const auto found = textures_.find(name); found != textures_.end()) return found->second;
    const ImageView* image = images_ ? images_(name) : nullptr;
    const bool usable = image != nullptr && image->width > 0 && image->height > 0 && image->rgba != nullptr;
    const GLuint id =
        usable ? uploadTexture(image->width, image->height, 4, image->rgba, kPictures) : missingTexture_;
    if (!usable) missing_.emplace_back(name);
    textures_.emplace(std::string(name), id);
    return id;
}

std::vector<std::string> TextureCache::takeMissing() {
    return std::exchange(missing_, {});
}

} // namespace engine::render
