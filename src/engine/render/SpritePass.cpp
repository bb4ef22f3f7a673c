/*
 * Draws flat images in the scene as tinted, blended quads. All sprites share one unit quad, which
 * the constructor stores; draw picks the sprites the camera can see, sorts them by depth, and
 * issues one draw call per sprite with its own matrix, tint and texture. Blending and depth
 * writing are put back at the end.
 */
#include "engine/render/SpritePass.hpp"

#include <algorithm>
#include <array>
#include <vector>

namespace engine::render {
namespace {

const char* const kVertex = R"(
layout(location = 0) in vec2 aCorner;
uniform mat4 uModelViewProjection;
out vec2 vUv;
void main() {
    // Image rows run from the top, so the quad's top edge (y = +0.5) is v = 0.
    vUv = vec2(aCorner.x + 0.5, 0.5 - aCorner.y);
    gl_Position = uModelViewProjection * vec4(aCorner, 0.0, 1.0);
}
)";

const char* const kFragment = R"(
in vec2 vUv;
uniform sampler2D uImage;
uniform vec4 uTint;
out vec4 fragColor;
void main() {
    fragColor = texture(uImage, vUv) * uTint;
}
)";

} // namespace

SpritePass::SpritePass()
    : program_("sprite", kVertex, kFragment), modelViewProjection_(program_.uniform("uModelViewProjection")),
      tint_(program_.uniform("uTint")), image_(program_.uniform("uImage")) {
    // In triangle strip order: bottom left, bottom right, top left, top right.
    const std::array<glm::vec2, 4> corners{glm::vec2(-0.5f, -0.5f), glm::vec2(0.5f, -0.5f),
                                           glm::vec2(-0.5f, 0.5f), glm::vec2(0.5f, 0.5f)};
    glGenVertexArrays(1, &vao_);
    glBindVertexArray(vao_);
    glGenBuffers(1, &vertices_);
    glBindBuffer(GL_ARRAY_BUFFER, vertices_);
    glBufferData(GL_ARRAY_BUFFER, sizeof(corners), corners.data(), GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    // The vertex array remembers the buffer bound at this moment, so draw binds only the array.
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(glm::vec2), nullptr);
    glBindVertexArray(0);
}

SpritePass::~SpritePass() {
    glDeleteVertexArrays(1, &vao_);
    glDeleteBuffers(1, &vertices_);
}

void SpritePass::draw(const CameraPass& pass, TextureCache& textures) {
    struct Pick {
        const SpriteDraw* sprite;
        float depth;
    };
    std::vector<Pick> picks;
    for (const SpriteDraw& sprite : pass.scene->sprites) {
        const glm::vec3 centre(sprite.model[3]);
        // 0.71 is just over half the diagonal of a unit square, so the sphere holds the quad
        // however it turns: a 2 x 1 sprite gets 1.42 where 1.12 would do.
        const float radius = 0.71f * std::max(glm::length(glm::vec3(sprite.model[0])),
                                              glm::length(glm::vec3(sprite.model[1])));
        if (pass.sees(sprite.layer) && pass.sphereVisible(centre, radius))
            picks.push_back({&sprite, pass.depthOf(centre)});
    }
    if (picks.empty()) return;
    // Blending needs what lies behind drawn first; a stable sort keeps sprites of equal depth in
    // scene order.
    std::stable_sort(picks.begin(), picks.end(),
                     [](const Pick& a, const Pick& b) { return a.depth > b.depth; });

    glUseProgram(program_.id());
    glUniform1i(image_, 0);
    glActiveTexture(GL_TEXTURE0);
    glEnable(GL_DEPTH_TEST);
    // Tested but not written, so opaque meshes hide sprites while a sprite's clear corners hide
    // nothing.
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glBindVertexArray(vao_);
    for (const Pick& pick : picks) {
        const glm::mat4 mvp = pass.viewProjection * pick.sprite->model;
        glUniformMatrix4fv(modelViewProjection_, 1, GL_FALSE, &mvp[0][0]);
        glUniform4fv(tint_, 1, &pick.sprite->tint[0]);
        glBindTexture(GL_TEXTURE_2D, textures.texture(pick.sprite->image));
        glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
    }
    glBindVertexArray(0);
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
}

} // namespace engine::render
