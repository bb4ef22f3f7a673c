#include "engine/render/MeshPass.hpp"

#include <algorithm>
#include <cmath>
#include <tuple>

namespace engine::render {
namespace {

const char* const kVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 3) in float aOcclusion;
layout(location = 4) in vec4 iModel0;
layout(location = 5) in vec4 iModel1;
layout(location = 6) in vec4 iModel2;
layout(location = 7) in vec4 iModel3;
layout(location = 8) in vec3 iNormal0;
layout(location = 9) in vec3 iNormal1;
layout(location = 10) in vec3 iNormal2;
layout(location = 11) in vec4 iColor;
uniform mat4 uViewProjection;
uniform mat4 uShadowMatrix; // world to shadow-map coordinates (0..1) and depth
uniform vec4 uShadow;       // texel (0..1 units), normal offset (m), shadow distance (m), 1 when on
out vec3 vWorld;
out vec3 vNormal;
out vec4 vColor;
out float vOcclusion;
out vec3 vShadow;
void main() {
    vec4 world = mat4(iModel0, iModel1, iModel2, iModel3) * vec4(aPosition, 1.0);
    vWorld = world.xyz;
    vNormal = mat3(iNormal0, iNormal1, iNormal2) * aNormal;
    vColor = iColor;
    vOcclusion = aOcclusion;
    // Looking up a little off the surface keeps faces from shading themselves.
    vShadow = (uShadowMatrix * vec4(world.xyz + normalize(vNormal) * uShadow.y, 1.0)).xyz;
    gl_Position = uViewProjection * world;
}
)";

const char* const kFragment = R"(
in vec3 vWorld;
in vec3 vNormal;
in vec4 vColor;
in float vOcclusion;
in vec3 vShadow;
uniform vec3 uCameraPosition;
uniform vec3 uSkyLight;
uniform vec3 uGroundLight;
uniform vec4 uShadow;
uniform highp sampler2DShadow uShadowMap;
out vec4 fragColor;
float sunVisibility(float distance) {
    if (uShadow.w == 0.0) return 1.0;
    // Four filtered taps a texel apart: a smooth ramp some three texels wide.
    float t = uShadow.x;
    float lit = texture(uShadowMap, vShadow + vec3(-t, -t, 0.0))
              + texture(uShadowMap, vShadow + vec3(t, -t, 0.0))
              + texture(uShadowMap, vShadow + vec3(-t, t, 0.0))
              + texture(uShadowMap, vShadow + vec3(t, t, 0.0));
    return mix(lit * 0.25, 1.0, smoothstep(uShadow.z * 0.8, uShadow.z, distance));
}
void main() {
    vec3 n = normalize(vNormal);
    vec3 toEye = uCameraPosition - vWorld;
    float distance = length(toEye);
    vec3 v = toEye / max(distance, 1e-4);
    float facing = dot(n, uToSun);
    float sun = facing > 0.0 ? facing * sunVisibility(distance) : 0.0;
    float specular = pow(max(dot(n, normalize(uToSun + v)), 0.0), 32.0) * 0.10 * sun;
    // Walls darken toward the ground they stand on, where the open sky is half hidden.
    float contact = 1.0 - 0.28 * (1.0 - abs(n.y)) * (1.0 - smoothstep(0.0, 1.4, vWorld.y));
    vec3 ambient = mix(uGroundLight, uSkyLight, n.y * 0.5 + 0.5) * (vOcclusion * contact);
    vec3 lit = vColor.rgb * (ambient + uSunColor * sun) + uSunColor * specular;
    fragColor = vec4(mix(lit, hazeColour(-v), fogAmount(uCameraPosition, vWorld)), vColor.a);
}
)";

float largestScale(const glm::mat4& model) {
    return std::max({glm::length(glm::vec3(model[0])), glm::length(glm::vec3(model[1])),
                     glm::length(glm::vec3(model[2]))});
}

// Enough of a faded wall stays to show where it stands, little enough to see the player through it.
constexpr float kFadedAlpha = 0.3f;
constexpr float kReducedBelowPixels = 30.0f; // projected radius under which coarse meshes do

// Shadow-map coordinates run 0..1 where clip space runs -1..1.
const glm::mat4 kClipToTexture(0.5f, 0.0f, 0.0f, 0.0f, 0.0f, 0.5f, 0.0f, 0.0f, 0.0f, 0.0f, 0.5f, 0.0f, 0.5f,
                               0.5f, 0.5f, 1.0f);

std::string withAtmosphere(const char* body) {
    return std::string(kHazeGlsl) + kFogGlsl + body;
}

} // namespace

MeshPass::MeshPass(const GpuMeshes& meshes)
    : meshes_(meshes), program_("mesh", kVertex, withAtmosphere(kFragment)), atmosphere_(program_, true),
      viewProjection_(program_.uniform("uViewProjection")), shadowMatrix_(program_.uniform("uShadowMatrix")),
      cameraPosition_(program_.uniform("uCameraPosition")), skyLight_(program_.uniform("uSkyLight")),
      groundLight_(program_.uniform("uGroundLight")), shadow_(program_.uniform("uShadow")),
      shadowMap_(program_.uniform("uShadowMap")) {}

void MeshPass::prepare(const CameraPass& pass) {
    struct Pick {
        const MeshDraw* draw;
        const GpuMesh* mesh;
        glm::mat3 normal;
        bool mirrored;
        float depth;
    };
    // Pixels per metre at one metre's distance, for choosing the detail.
    const float pixelsPerMetre = static_cast<float>(pass.viewport.w) * 0.5f * pass.projection[1][1];
    std::vector<Pick> opaque;
    std::vector<Pick> blended;
    for (const MeshDraw& draw : pass.scene->meshes) {
        if (!pass.sees(draw.layer)) continue;
        const GpuMesh& full = meshes_.primitive(draw.primitive, MeshDetail::Full);
        const float radius = full.boundRadius * largestScale(draw.model);
        const glm::vec3 centre(draw.model[3]);
        if (!pass.sphereVisible(centre, radius)) continue;
        const glm::mat3 linear(draw.model);
        const float det = glm::determinant(linear);
        if (std::abs(det) < 1e-12f) continue; // flattened to nothing: nothing to see, no normals
        const float depth = pass.depthOf(centre);
        const bool small = depth > radius && radius * pixelsPerMetre / depth < kReducedBelowPixels;
        const GpuMesh* mesh = small ? &meshes_.primitive(draw.primitive, MeshDetail::Reduced) : &full;
        Pick pick{&draw, mesh, glm::transpose(glm::inverse(linear)), det < 0.0f, depth};
        (draw.faded || draw.color.a < 1.0f ? blended : opaque).push_back(pick);
    }
    // Opaque: batch by mesh, near first inside a batch so hidden pixels fail the depth test early.
    std::sort(opaque.begin(), opaque.end(), [](const Pick& a, const Pick& b) {
        return std::tie(a.mesh, a.mirrored, a.depth) < std::tie(b.mesh, b.mirrored, b.depth);
    });
    std::stable_sort(blended.begin(), blended.end(),
                     [](const Pick& a, const Pick& b) { return a.depth > b.depth; });

    batch_.clear();
    for (const auto& [picks, group] : {std::pair{&opaque, 0}, std::pair{&blended, 1}})
        for (const Pick& pick : *picks) {
            glm::vec4 color = pick.draw->color;
            if (pick.draw->faded) color.a *= kFadedAlpha;
            batch_.add(*pick.mesh, pick.mirrored, group,
                       {pick.draw->model, pick.normal[0], pick.normal[1], pick.normal[2], color});
        }
    batch_.upload();
}

void MeshPass::useProgram(const CameraPass& pass, const ShadowFit* shadow, GLuint shadowMap) {
    const FrameScene& scene = *pass.scene;
    glUseProgram(program_.id());
    atmosphere_.set(scene);
    glUniformMatrix4fv(viewProjection_, 1, GL_FALSE, &pass.viewProjection[0][0]);
    glUniform3fv(cameraPosition_, 1, &pass.camera->position[0]);
    glUniform3fv(skyLight_, 1, &scene.light.skyLight[0]);
    glUniform3fv(groundLight_, 1, &scene.light.groundLight[0]);
    const glm::mat4 shadowMatrix = shadow ? kClipToTexture * shadow->viewProjection : glm::mat4(1.0f);
    glUniformMatrix4fv(shadowMatrix_, 1, GL_FALSE, &shadowMatrix[0][0]);
    const glm::vec4 shadowParams =
        shadow ? glm::vec4(shadow->texelUv, 1.5f * shadow->texelSize, shadow->distance, 1.0f)
               : glm::vec4(0.0f);
    glUniform4fv(shadow_, 1, &shadowParams[0]);
    glUniform1i(shadowMap_, 1);
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, shadowMap);
    glActiveTexture(GL_TEXTURE0);
}

void MeshPass::drawRuns(bool blended) {
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    if (blended) {
        glEnable(GL_BLEND);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        glDepthMask(GL_FALSE);
    } else {
        glDisable(GL_BLEND);
        glDepthMask(GL_TRUE);
    }
    for (const InstanceRun& run : batch_.runs()) {
        if ((run.group == 1) == blended) batch_.draw(run);
    }
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    glFrontFace(GL_CCW);
    glBindVertexArray(0);
}

void MeshPass::drawOpaque(const CameraPass& pass, const ShadowFit* shadow, GLuint shadowMap) {
    if (batch_.empty() || batch_.runs().front().group != 0) return;
    useProgram(pass, shadow, shadowMap);
    drawRuns(false);
}

void MeshPass::drawBlended(const CameraPass& pass, const ShadowFit* shadow, GLuint shadowMap) {
    if (batch_.empty() || batch_.runs().back().group != 1) return;
    useProgram(pass, shadow, shadowMap);
    drawRuns(true);
}

} // namespace engine::render
