#pragma once

#include "engine/render/CameraPass.hpp"
#include "engine/render/GlProgram.hpp"
#include "engine/render/LabelFace.hpp"

#include <cstdint>
#include <vector>

namespace engine::render {

// The label glyphs rasterised on the CPU: one coverage image and, for each slot of
// the face, where its glyph lies. The GUI library's font builder draws the face's own
// bytes, or its own face where the face fell back, as the GUI does.
struct LabelAtlas {
    struct Glyph {
        glm::vec4 corners; // x0, y0, x1, y1 in font pixels from the pen at the line's top, y down
        glm::vec4 uv;      // u0, v0, u1, v1
        float advance;     // font pixels
    };
    // Baked line height (pixels): a title filling a fifth of a tall screen is drawn
    // near this size, smaller labels from the atlas's mipmaps.
    static constexpr float kFontPixels = 96.0f;
    // Empty texels around each glyph, so the smallest mipmap level still keeps
    // neighbours apart (see kMipLevels).
    static constexpr int kGlyphPadding = 16;
    static constexpr int kMipLevels = 4; // halvings below the full size

    glm::ivec2 size{0};                 // pixels
    std::vector<std::uint8_t> coverage; // size.x * size.y, 0..255, top row first
    std::vector<Glyph> glyphs;          // by LabelFace slot
};

LabelAtlas bakeLabelAtlas(const LabelFace& face);

// Draws world text labels for one camera as glyph quads that face the camera,
// depth-tested so buildings hide the labels behind them, each with a soft shadow
// so it reads over any background. Texts are UTF-8.
class TextPass {
  public:
    explicit TextPass(const LabelFace& face = LabelFace::standard());
    ~TextPass();
    TextPass(const TextPass&) = delete;
    TextPass& operator=(const TextPass&) = delete;

    void draw(const CameraPass& pass);

  private:
    struct Vertex {
        glm::vec3 eye; // GL eye space
        glm::vec2 uv;
        glm::vec4 color;
    };

    float lineWidth(std::string_view line) const;
    void addLabel(const CameraPass& pass, const TextLabel& label);
    void addText(const TextLabel& label, const glm::vec3& centre, float scale, const glm::vec4& color);

    GlProgram program_;
    GLint projection_, atlas_;
    GLuint texture_ = 0, vao_ = 0, buffer_ = 0;
    std::vector<LabelAtlas::Glyph> glyphs_; // by LabelFace slot
    std::vector<Vertex> vertices_;
};

} // namespace engine::render
