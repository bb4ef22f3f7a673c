#include "engine/render/MaterialTextures.hpp"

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
    // Nearest between mip levels: on a software renderer a second level per pixel costs
    // more than the faint seam it hides.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
    glBindTexture(GL_TEXTURE_2D, 0);
    return id;
}

} // namespace

MaterialTextures::MaterialTextures(ImageLookup images) : images_(std::move(images)) {
    const std::array<std::uint8_t, 4> white{255, 255, 255, 255};
    white_ = upload(1, 1, white.data());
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
    const GLuint id = usable ? upload(image->width, image->height, image->rgba) : white_;
    textures_.emplace(name, id);
    return id;
}

} // namespace engine::render
