#pragma once

#include <string_view>

namespace engine::render {

// The version line every shader starts with, for the OpenGL context that is current:
// "#version 330 core" on desktop OpenGL 3.3, "#version 300 es" on OpenGL ES 3.0 (which
// is what a browser's WebGL 2 is). Shaders are written in the part of GLSL 3.30 that
// GLSL ES 3.00 shares, so this line is all that differs between the two.
std::string_view shaderVersionLine();

} // namespace engine::render
