#include "engine/render/TextureCache.hpp"

#include <array>
#include <cstdint>
#include <utility>

namespace engine::render {
namespace {

GLuint upload(int width, int height, const std::uint8_t* rgba) {
    GLuint id = 0;
    glGenTextures(1, &id);
    glBindTexture(GL_TEXTURE_2D, id);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
    glGenerateMipmap(GL_TEXTURE_2D);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glBindTexture(GL_TEXTURE_2D, 0);
    return id;
}

} // namespace

TextureCache::TextureCache(ImageLookup images) : images_(std::move(images)) {
    const std::array<std::uint8_t, 4> magenta{255, 0, 255, 255};
    missingTexture_ = upload(1, 1, magenta.data());
}

TextureCache::~TextureCache() {
    for (const auto& [name, id] : textures_) {
        if (id != missingTexture_) glDeleteTextures(1, &id);
    }
    glDeleteTextures(1, &missingTexture_);
}

GLuint TextureCache::texture(std::string_view name) {
    if (const auto found = textures_.find(name); found != textures_.end()) return found->second;
    const ImageView* image = images_ ? images_(name) : nullptr;
    const bool usable = image != nullptr && image->width > 0 && image->height > 0 && image->rgba != nullptr;
    const GLuint id = usable ? upload(image->width, image->height, image->rgba) : missingTexture_;
    if (!usable) missing_.emplace_back(name);
    textures_.emplace(std::string(name), id);
    return id;
}

std::vector<std::string> TextureCache::takeMissing() {
    return std::exchange(missing_, {});
}

} // namespace engine::render
