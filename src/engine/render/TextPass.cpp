/*
 * Draws text labels that face the camera, from a glyph atlas baked once. bakeLabelAtlas has the
 * ImGui font builder rasterise the face and copies out its coverage and glyph boxes in slot order;
 * the constructor uploads the coverage as a texture and keeps the boxes. Each draw turns the
 * visible labels into triangles in eye space, gathered in vertices_, then sends them all in one
 * draw call. addLabel culls and scales a label and calls addText twice, for the shadow and then
 * for the text.
 */
#include "engine/render/TextPass.hpp"

#include "engine/render/GlTexture.hpp"

#include <algorithm>
#include <cstddef>
#include <imgui.h>
#include <span>
#include <stdexcept>
#include <string_view>
#include <utility>

namespace engine::render {
namespace {

// Corners come in eye space, already facing the camera, so only the projection is left to apply.
const char* const kVertex = R"(
layout(location = 0) in vec3 aEye;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform mat4 uProjection;
out vec2 vUv;
out vec4 vColor;
void main() {
    vUv = aUv;
    vColor = aColor;
    gl_Position = uProjection * vec4(aEye, 1.0);
}
)";

// The atlas has one channel, its coverage, which thins the label's alpha and leaves its colour
// alone.
const char* const kFragment = R"(
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uAtlas;
out vec4 fragColor;
void main() {
    fragColor = vec4(vColor.rgb, vColor.a * texture(uAtlas, vUv).r);
}
)";

// The face's ranges in the font builder's form: pairs, then a closing zero.
std::vector<ImWchar> glyphRanges() {
    std::vector<ImWchar> ranges;
    for (const auto& [first, last] : LabelFace::kRanges)
        ranges.insert(ranges.end(), {static_cast<ImWchar>(first), static_cast<ImWchar>(last)});
    ranges.push_back(0);
    return ranges;
}

} // namespace

LabelAtlas bakeLabelAtlas(const LabelFace& face) {
    // The config keeps only a pointer to these, so they must live until the atlas is built in
    // GetTexDataAsAlpha8.
    const std::vector<ImWchar> ranges = glyphRanges();
    ImFontAtlas atlas;
    atlas.Flags |= ImFontAtlasFlags_NoMouseCursors;
    // Room between glyphs keeps neighbours from bleeding in when the texture is filtered and
    // mipmapped.
    atlas.TexGlyphPadding = LabelAtlas::kGlyphPadding;
    ImFontConfig config;
    // At this size sub-pixel placement gains nothing, and advances rounded to whole
    // pixels would drift from the face's measures the scene layer lines labels up with.
    config.OversampleH = 1;
    config.OversampleV = 1;
    config.PixelSnapH = false;
    config.SizePixels = LabelAtlas::kFontPixels;
    config.GlyphRanges = ranges.data();
    // The face keeps its bytes; otherwise the atlas would free them when it goes out of scope.
    config.FontDataOwnedByAtlas = false;
    const std::span<const unsigned char> data = face.fontData();
    // The builder only reads the bytes; it takes them as writable all the same.
    ImFont* font = face.systemFace()
                       ? atlas.AddFontFromMemoryTTF(const_cast<unsigned char*>(data.data()),
                                                    static_cast<int>(data.size()), config.SizePixels, &config)
                       : atlas.AddFontDefault(&config);
    unsigned char* pixels = nullptr;
    int width = 0;
    int height = 0;
    // Builds the atlas on this first call; the pixels belong to it and die with it, so they are
    // copied below.
    atlas.GetTexDataAsAlpha8(&pixels, &width, &height);
    if (font == nullptr || pixels == nullptr)
        throw std::runtime_error("the label font could not be baked into its atlas");

    LabelAtlas baked;
    baked.size = {width, height};
    baked.coverage.assign(pixels,
                          pixels + static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    baked.glyphs.reserve(LabelFace::kSlotCount);
    // Pushed in slot order, so that LabelFace::slot gives the index straight away; FindGlyph
    // returns the fallback glyph for a missing character.
    for (std::size_t slot = 0; slot < LabelFace::kSlotCount; ++slot) {
        const ImFontGlyph* g = slot == LabelFace::kFallbackSlot
                                   ? font->FallbackGlyph
                                   : font->FindGlyph(static_cast<ImWchar>(LabelFace::codepoint(slot)));
        baked.glyphs.push_back({{g->X0, g->Y0, g->X1, g->Y1}, {g->U0, g->V0, g->U1, g->V1}, g->AdvanceX});
    }
    return baked;
}

TextPass::TextPass(const LabelFace& face)
    : program_("text", kVertex, kFragment), projection_(program_.uniform("uProjection")),
      atlas_(program_.uniform("uAtlas")) {
    LabelAtlas atlas = bakeLabelAtlas(face);
    glyphs_ = std::move(atlas.glyphs);

    // Mipmapped, so a distant label is averaged rather than sampled into sparkle.
    texture_ = uploadTexture(atlas.size.x, atlas.size.y, 1, atlas.coverage.data(),
                             {GL_LINEAR_MIPMAP_LINEAR, GL_CLAMP_TO_EDGE, LabelAtlas::kMipLevels});

    glGenVertexArrays(1, &vao_);
    glBindVertexArray(vao_);
    glGenBuffers(1, &buffer_);
    glBindBuffer(GL_ARRAY_BUFFER, buffer_);
    // The attributes are tied to buffer_ while it is still empty; draw fills it later under the
    // same name, so the vertex array stays valid.
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                          reinterpret_cast<const void*>(offsetof(Vertex, eye)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                          reinterpret_cast<const void*>(offsetof(Vertex, uv)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                          reinterpret_cast<const void*>(offsetof(Vertex, color)));
    glBindVertexArray(0);
}

TextPass::~TextPass() {
    glDeleteTextures(1, &texture_);
    glDeleteVertexArrays(1, &vao_);
    glDeleteBuffers(1, &buffer_);
}

float TextPass::lineWidth(std::string_view line) const {
    float width = 0.0f;
    while (!line.empty())
        width += glyphs_[LabelFace::slot(popCodepoint(line))].advance;
    return width;
}

void TextPass::addText(const TextLabel& label, const glm::vec3& centre, float scale, const glm::vec4& color) {
    // A closing newline counts as one more, empty line and takes its height.
    const std::size_t lineCount =
        static_cast<std::size_t>(std::count(label.text.begin(), label.text.end(), '\n')) + 1;
    const float lineHeight = LabelAtlas::kFontPixels;
    // Centres the block on its height: three lines start at 1.5, 0.5 and -0.5 line heights and the
    // last ends at -1.5.
    const float top = 0.5f * static_cast<float>(lineCount) * lineHeight;
    std::string_view rest = label.text;
    for (std::size_t line = 0; line < lineCount; ++line) {
        // The last line has no newline, so both clamps stop at the end: "ab\ncd" gives 2 and
        // leaves "cd", then 2 again and leaves nothing.
        const std::size_t end = std::min(rest.find('\n'), rest.size());
        std::string_view text = rest.substr(0, end);
        rest.remove_prefix(std::min(end + 1, rest.size()));
        // Font pixels run right and down from the line's top left; eye space runs right and up.
        glm::vec2 pen(-0.5f * lineWidth(text), top - static_cast<float>(line) * lineHeight);
        while (!text.empty()) {
            const LabelAtlas::Glyph& g = glyphs_[LabelFace::slot(popCodepoint(text))];
            const glm::vec3 p0 = centre + scale * glm::vec3(pen.x + g.corners.x, pen.y - g.corners.y, 0.0f);
            const glm::vec3 p1 = centre + scale * glm::vec3(pen.x + g.corners.z, pen.y - g.corners.w, 0.0f);
            const Vertex a{p0, {g.uv.x, g.uv.y}, color};
            const Vertex b{{p1.x, p0.y, p0.z}, {g.uv.z, g.uv.y}, color};
            const Vertex d{{p0.x, p1.y, p0.z}, {g.uv.x, g.uv.w}, color};
            const Vertex e{p1, {g.uv.z, g.uv.w}, color};
            // Two triangles that share the edge from top right (b) to bottom left (d).
            vertices_.insert(vertices_.end(), {a, d, b, b, d, e});
            pen.x += g.advance;
        }
    }
}

void TextPass::addLabel(const CameraPass& pass, const TextLabel& label) {
    if (label.text.empty() || label.size <= 0.0f || !pass.sees(label.layer)) return;
    const glm::vec3 centre(pass.view * glm::vec4(label.position, 1.0f));
    // Eye space looks down -Z, so -centre.z is the distance ahead; the centre alone decides for
    // the whole label.
    if (-centre.z < pass.camera->nearClip || -centre.z > pass.camera->farClip) return;
    // Font pixels to eye space, so that one line stands label.size high.
    const float scale = label.size / LabelAtlas::kFontPixels;
    const glm::vec3 shadowOffset(0.06f * label.size, -0.06f * label.size, 0.0f);
    // The shadow goes in first, as both lie at the same depth and the later triangles blend over
    // the earlier.
    addText(label, centre + shadowOffset, scale, {0.0f, 0.0f, 0.0f, 0.55f * label.color.a});
    addText(label, centre, scale, label.color);
}

void TextPass::draw(const CameraPass& pass) {
    vertices_.clear();
    for (const TextLabel& label : pass.scene->labels)
        addLabel(pass, label);
    if (vertices_.empty()) return;

    glUseProgram(program_.id());
    glUniformMatrix4fv(projection_, 1, GL_FALSE, &pass.projection[0][0]);
    glUniform1i(atlas_, 0);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, texture_);
    glEnable(GL_DEPTH_TEST);
    // With depth writes on, the shadow would stop the text at the same depth from passing a
    // GL_LESS test.
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, buffer_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices_.size() * sizeof(Vertex)),
                 vertices_.data(), GL_STREAM_DRAW);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices_.size()));
    glBindVertexArray(0);
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
}

} // namespace engine::render
