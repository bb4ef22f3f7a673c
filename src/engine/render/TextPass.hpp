#pragma once

#include "engine/render/CameraPass.hpp"
#include "engine/render/GlProgram.hpp"

#include <array>
#include <vector>

namespace engine::render {

// Draws world text labels for one camera as glyph quads that face the camera,
// depth-tested so buildings hide the labels behind them, each with a soft shadow
// so it reads over any background.
class TextPass {
  public:
    TextPass();
    ~TextPass();
    TextPass(const TextPass&) = delete;
    TextPass& operator=(const TextPass&) = delete;

    void draw(const CameraPass& pass);

  private:
    struct Glyph {
        glm::vec4 corners; // x0, y0, x1, y1 in font pixels from the pen, y down
        glm::vec4 uv;      // u0, v0, u1, v1
        float advance;     // font pixels
    };
    struct Vertex {
        glm::vec3 eye; // GL eye space
        glm::vec2 uv;
        glm::vec4 color;
    };

    const Glyph& glyph(char c) const;
    float lineWidth(std::string_view line) const;
    void addLabel(const CameraPass& pass, const TextLabel& label);
    void addText(const TextLabel& label, const glm::vec3& centre, float scale, const glm::vec4& color);

    GlProgram program_;
    GLint projection_, atlas_;
    GLuint texture_ = 0, vao_ = 0, buffer_ = 0;
    std::array<Glyph, 96> glyphs_{}; // ' ' .. '~', then the fallback for anything else
    float lineHeight_ = 1.0f;        // font pixels
    std::vector<Vertex> vertices_;
};

} // namespace engine::render
