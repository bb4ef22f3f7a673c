#include "engine/render/SkyPass.hpp"

namespace engine::render {
namespace {

// One triangle that covers the whole viewport.
const char* const kVertex = R"(
out vec2 vNdc;
void main() {
    vec2 corner = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2));
    vNdc = corner * 2.0 - 1.0;
    gl_Position = vec4(vNdc, 0.0, 1.0);
}
)";

const char* const kFragment = R"(
in vec2 vNdc;
uniform mat4 uInverseViewProjection;
uniform vec3 uZenith;
uniform vec3 uHorizon;
uniform vec3 uGround;
out vec4 fragColor;
void main() {
    vec4 nearPoint = uInverseViewProjection * vec4(vNdc, -1.0, 1.0);
    vec4 farPoint = uInverseViewProjection * vec4(vNdc, 1.0, 1.0);
    float up = normalize(farPoint.xyz / farPoint.w - nearPoint.xyz / nearPoint.w).y;
    vec3 sky = mix(uHorizon, uZenith, pow(clamp(up, 0.0, 1.0), 0.6));
    vec3 below = mix(uHorizon, uGround, pow(clamp(-up, 0.0, 1.0), 0.35));
    fragColor = vec4(up >= 0.0 ? sky : below, 1.0);
}
)";

} // namespace

SkyPass::SkyPass()
    : program_("sky", kVertex, kFragment), inverseViewProjection_(program_.uniform("uInverseViewProjection")),
      zenith_(program_.uniform("uZenith")), horizon_(program_.uniform("uHorizon")),
      ground_(program_.uniform("uGround")) {
    glGenVertexArrays(1, &vao_);
}

SkyPass::~SkyPass() { glDeleteVertexArrays(1, &vao_); }

void SkyPass::draw(const CameraPass& pass) {
    const glm::mat4 inverse = glm::inverse(pass.viewProjection);
    const Sky& sky = pass.scene->sky;
    glUseProgram(program_.id());
    glUniformMatrix4fv(inverseViewProjection_, 1, GL_FALSE, &inverse[0][0]);
    glUniform3fv(zenith_, 1, &sky.zenith[0]);
    glUniform3fv(horizon_, 1, &sky.horizon[0]);
    glUniform3fv(ground_, 1, &sky.ground[0]);
    glDisable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    glBindVertexArray(vao_);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glBindVertexArray(0);
    glDepthMask(GL_TRUE);
}

} // namespace engine::render
