/*
 * Uploads an image as a GL texture and builds its mip chain on the CPU, each level made from the
 * one above. The sampling settings decide how far the chain goes and how it is read.
 */
#include "engine/render/GlTexture.hpp"

#include "engine/render/MipLevels.hpp"

namespace engine::render {

GLuint uploadTexture(int width, int height, int channels, const std::uint8_t* pixels,
                     const TextureSampling& sampling) {
    const bool red = channels == 1;
    GLuint id = 0;
    glGenTextures(1, &id);
    glBindTexture(GL_TEXTURE_2D, id);
    // GL expects rows padded to 4 bytes by default; a one-channel row 3 pixels wide has only 3 and
    // would be read askew.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    const auto upload = [red](GLint level, int w, int h, const std::uint8_t* p) {
        glTexImage2D(GL_TEXTURE_2D, level, red ? GL_R8 : GL_RGBA8, w, h, 0, red ? GL_RED : GL_RGBA, GL_UNSIGNED_BYTE,
                     p);
    };
    upload(0, width, height, pixels);
    MipLevel level{width, height, {}};
    const std::uint8_t* above = pixels;
    for (GLint i = 1; i <= sampling.maxLevel && (level.width > 1 || level.height > 1); ++i) {
        // From the second round on, `above` points into level.pixels, so it must be set again once
        // the assignment has replaced them.
        level = halveLevel(level.width, level.height, channels, above);
        upload(i, level.width, level.height, level.pixels.data());
        above = level.pixels.data();
    }
    // Tells GL where the chain ends; if it was cut short without this, the texture would count as
    // incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, sampling.maxLevel);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, sampling.minFilter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, sampling.wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, sampling.wrap);
    glBindTexture(GL_TEXTURE_2D, 0);
    return id;
}

} // namespace engine::render
