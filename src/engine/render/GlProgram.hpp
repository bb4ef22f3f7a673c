#pragma once

#include "compat/gl.hpp"

#include <string>

namespace engine::render {

// A linked vertex + fragment shader pair. Sources are written in the subset of
// GLSL 3.30 that GLSL ES 3.00 also has; the version line for the current context
// (shaderVersionLine) is put in front of them here.
class GlProgram {
  public:
    GlProgram(std::string name, const std::string& vertexBody, const std::string& fragmentBody);
    ~GlProgram();
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;

    GLuint id() const { return program_; }
    // Throws when the shader has no such uniform, so a renamed uniform fails loudly.
    GLint uniform(const char* name) const;

  private:
    std::string name_;
    GLuint program_ = 0;
};

} // namespace engine::render
