#include "engine/render/SkyPass.hpp"

#include "engine/render/Atmosphere.hpp"

namespace engine::render {
namespace {

// One triangle that covers the whole viewport on the far plane, drawn after the
// opaque meshes so only the pixels they left get shaded. The view ray is affine
// across the screen, so it is worked out per corner and interpolated.
const char* const kVertex = R"(
uniform mat4 uInverseViewProjection;
out vec3 vRay;
void main() {
    vec2 ndc = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2)) * 2.0 - 1.0;
    vec4 nearPoint = uInverseViewProjection * vec4(ndc, -1.0, 1.0);
    vec4 farPoint = uInverseViewProjection * vec4(ndc, 1.0, 1.0);
    vRay = farPoint.xyz / farPoint.w - nearPoint.xyz / nearPoint.w;
    gl_Position = vec4(ndc, 1.0, 1.0);
}
)";

// The horizon is the haze itself, so fogged ground meets the sky without a seam.
const char* const kFragment = R"(
in vec3 vRay;
uniform vec3 uZenith;
uniform vec3 uGround;
out vec4 fragColor;
void main() {
    vec3 direction = normalize(vRay);
    float up = direction.y;
    vec3 horizon = hazeColour(direction);
    vec3 sky = mix(horizon, uZenith, sqrt(max(up, 0.0)));
    float sunDisc = smoothstep(0.9993, 0.9997, dot(direction, uToSun));
    sky += uSunColor * sunDisc * 0.6;
    vec3 below = mix(horizon, uGround, sqrt(sqrt(max(-up, 0.0))));
    fragColor = vec4(up >= 0.0 ? sky : below, 1.0);
}
)";

} // namespace

SkyPass::SkyPass()
    : program_("sky", kVertex, std::string(kHazeGlsl) + kFragment),
      inverseViewProjection_(program_.uniform("uInverseViewProjection")), zenith_(program_.uniform("uZenith")),
      ground_(program_.uniform("uGround")), atmosphere_(program_, false) {
    glGenVertexArrays(1, &vao_);
}

SkyPass::~SkyPass() {
    glDeleteVertexArrays(1, &vao_);
}

void SkyPass::draw(const CameraPass& pass) {
    const glm::mat4 inverse = glm::inverse(pass.viewProjection);
    const Sky& sky = pass.scene->sky;
    glUseProgram(program_.id());
    atmosphere_.set(*pass.scene);
    glUniformMatrix4fv(inverseViewProjection_, 1, GL_FALSE, &inverse[0][0]);
    glUniform3fv(zenith_, 1, &sky.zenith[0]);
    glUniform3fv(ground_, 1, &sky.ground[0]);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_FALSE);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    glBindVertexArray(vao_);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glBindVertexArray(0);
    glDepthMask(GL_TRUE);
    glDepthFunc(GL_LESS);
}

} // namespace engine::render
