/*
 * Draws soft dark squares with one shared four-corner strip and a buffer of per-instance data. The
 * constructor records the vertex layout once in a vertex array; each draw culls the frame's
 * shadows into instances_, uploads the survivors and issues a single call. Construction, drawing
 * and destruction all need a current GL context. The depth buffer must already hold the scene,
 * since the patches are tested against it but do not write to it.
 */
#include "engine/render/ContactShadowPass.hpp"

#include <array>
#include <cstddef>

namespace engine::render {
namespace {

// Doubling the corners makes the squared offset 1 at the middle of a side and 2 at a corner, so
// the shade has reached zero along the whole rim. Strength fades from 40 to 60 m: at 50 m half is
// left.
const char* const kVertex = R"(
layout(location = 0) in vec2 aCorner;
layout(location = 1) in vec4 iModel0;
layout(location = 2) in vec4 iModel1;
layout(location = 3) in vec4 iModel2;
layout(location = 4) in vec4 iModel3;
layout(location = 5) in float iStrength;
uniform mat4 uViewProjection;
uniform vec3 uCameraPosition;
out vec2 vOffset;
out float vStrength;
void main() {
    vec4 world = mat4(iModel0, iModel1, iModel2, iModel3) * vec4(aCorner.x, 0.0, aCorner.y, 1.0);
    vOffset = aCorner * 2.0;
    vStrength = iStrength * (1.0 - smoothstep(40.0, 60.0, distance(world.xyz, uCameraPosition)));
    gl_Position = uViewProjection * world;
}
)";

// Multiplies what is under it by 1 - alpha: darkest in the middle, nothing at the rim.
const char* const kFragment = R"(
in vec2 vOffset;
in float vStrength;
out vec4 fragColor;
void main() {
    float r = dot(vOffset, vOffset);
    float shade = vStrength * (1.0 - smoothstep(0.15, 1.0, r));
    fragColor = vec4(0.0, 0.0, 0.0, shade);
}
)";

constexpr GLuint kInstanceAttributes = 5;

} // namespace

ContactShadowPass::ContactShadowPass()
    : program_("contact shadow", kVertex, kFragment), viewProjection_(program_.uniform("uViewProjection")),
      cameraPosition_(program_.uniform("uCameraPosition")) {
    const std::array<glm::vec2, 4> corners{glm::vec2(-0.5f, -0.5f), glm::vec2(0.5f, -0.5f),
                                           glm::vec2(-0.5f, 0.5f), glm::vec2(0.5f, 0.5f)};
    glGenVertexArrays(1, &vao_);
    glBindVertexArray(vao_);
    glGenBuffers(1, &corners_);
    // glVertexAttribPointer remembers the buffer bound at the time of the call, so each buffer is
    // bound before its own attributes are set.
    glBindBuffer(GL_ARRAY_BUFFER, corners_);
    glBufferData(GL_ARRAY_BUFFER, sizeof(corners), corners.data(), GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(glm::vec2), nullptr);
    glGenBuffers(1, &instanceBuffer_);
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
    for (GLuint a = 0; a < kInstanceAttributes; ++a) {
        // A mat4 attribute fills four locations, one per column of 16 bytes: a = 2 sets location 3
        // at byte 32 of the model. The last round sets the strength.
        const bool model = a < 4;
        glEnableVertexAttribArray(1 + a);
        glVertexAttribPointer(1 + a, model ? 4 : 1, GL_FLOAT, GL_FALSE, sizeof(Instance),
                              reinterpret_cast<const void*>(model ? offsetof(Instance, model) + 16 * a
                                                                  : offsetof(Instance, strength)));
        // Steps once per instance, so all four corners read the same model and strength.
        glVertexAttribDivisor(1 + a, 1);
    }
    glBindVertexArray(0);
}

ContactShadowPass::~ContactShadowPass() {
    glDeleteVertexArrays(1, &vao_);
    glDeleteBuffers(1, &corners_);
    glDeleteBuffers(1, &instanceBuffer_);
}

void ContactShadowPass::draw(const CameraPass& pass) {
    instances_.clear();
    for (const ContactShadowDraw& shadow : pass.scene->contactShadows) {
        // Half the diagonal of a unit square is 0.7071, rounded up and scaled by the longer side.
        // A 2 by 4 m patch gets 2.84 m where 2.24 would do, so culling errs toward drawing. Column
        // 1 is left out because the square has no height.
        const float radius = 0.71f * std::max(glm::length(glm::vec3(shadow.model[0])),
                                              glm::length(glm::vec3(shadow.model[2])));
        if (pass.sees(shadow.layer) && pass.sphereVisible(glm::vec3(shadow.model[3]), radius))
            instances_.push_back({shadow.model, shadow.strength});
    }
    // Returns before any GL state is changed.
    if (instances_.empty()) return;
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instances_.size() * sizeof(Instance)),
                 instances_.data(), GL_STREAM_DRAW);
    glUseProgram(program_.id());
    glUniformMatrix4fv(viewProjection_, 1, GL_FALSE, &pass.viewProjection[0][0]);
    glUniform3fv(cameraPosition_, 1, &pass.camera->position[0]);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    // Patches leave depth alone, so overlapping ones all darken the ground: two of shade 0.5 leave
    // a quarter of the light.
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ZERO, GL_ONE_MINUS_SRC_ALPHA);
    // Pulled toward the camera so the patch wins over the ground it lies on.
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(-1.0f, -4.0f);
    glBindVertexArray(vao_);
    glDrawArraysInstanced(GL_TRIANGLE_STRIP, 0, 4, static_cast<GLsizei>(instances_.size()));
    glBindVertexArray(0);
    // Depth writes must come back on, as a later depth clear obeys the mask too. Culling stays off
    // and the depth test on.
    glDisable(GL_POLYGON_OFFSET_FILL);
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
    glDepthFunc(GL_LESS);
}

} // namespace engine::render
