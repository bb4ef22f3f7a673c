#pragma once

#include "compat/gl.hpp"

#include <cstdint>

namespace engine::render {

// How a texture is sampled: mipmapped always, so distant surfaces are averaged, not sparkling.
struct TextureSampling {
    GLint minFilter = GL_LINEAR_MIPMAP_LINEAR; // between and within mip levels
    GLint wrap = GL_CLAMP_TO_EDGE;             // both axes; GL_REPEAT for surfaces laid by the metre
    GLint maxLevel = 1000;                     // the smallest mip level made (GL's own default)
};

// Makes a 2D texture from tightly packed 8-bit pixels, rows as they come: four channels (RGBA) or
// one (red, for coverage). Needs the GL context current; leaves no texture bound.
GLuint uploadTexture(int width, int height, int channels, const std::uint8_t* pixels,
                     const TextureSampling& sampling);

} // namespace engine::render
