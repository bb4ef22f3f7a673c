#include "engine/render/MeshPass.hpp"

#include "engine/render/PrimitiveMeshes.hpp"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <tuple>

namespace engine::render {
namespace {

const char* const kVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 iModel0;
layout(location = 3) in vec4 iModel1;
layout(location = 4) in vec4 iModel2;
layout(location = 5) in vec4 iModel3;
layout(location = 6) in vec3 iNormal0;
layout(location = 7) in vec3 iNormal1;
layout(location = 8) in vec3 iNormal2;
layout(location = 9) in vec4 iColor;
uniform mat4 uViewProjection;
out vec3 vWorld;
out vec3 vNormal;
out vec4 vColor;
void main() {
    vec4 world = mat4(iModel0, iModel1, iModel2, iModel3) * vec4(aPosition, 1.0);
    vWorld = world.xyz;
    vNormal = mat3(iNormal0, iNormal1, iNormal2) * aNormal;
    vColor = iColor;
    gl_Position = uViewProjection * world;
}
)";

const char* const kFragment = R"(
in vec3 vWorld;
in vec3 vNormal;
in vec4 vColor;
uniform vec3 uCameraPosition;
uniform vec3 uSunDirection;  // toward the sun, unit
uniform vec3 uSunColor;
uniform vec3 uAmbient;
uniform vec3 uFogColor;
uniform vec3 uFogRange;      // start, end, 1 when fog is on
out vec4 fragColor;
void main() {
    vec3 n = normalize(vNormal);
    vec3 toEye = uCameraPosition - vWorld;
    float distance = length(toEye);
    vec3 v = toEye / max(distance, 1e-4);
    float diffuse = max(dot(n, uSunDirection), 0.0);
    float specular = pow(max(dot(n, normalize(uSunDirection + v)), 0.0), 32.0) * 0.12 * step(0.0, diffuse);
    // Faces turned toward the sky get a little more ambient than those turned down.
    vec3 ambient = uAmbient * (0.8 + 0.2 * n.y);
    vec3 lit = vColor.rgb * (ambient + uSunColor * diffuse) + uSunColor * specular;
    float fog = uFogRange.z * smoothstep(uFogRange.x, uFogRange.y, distance);
    fragColor = vec4(mix(lit, uFogColor, fog), vColor.a);
}
)";

constexpr GLuint kFirstInstanceAttribute = 2;
constexpr GLuint kInstanceAttributeCount = 8;

float boundRadius(const MeshData& mesh) {
    float radius = 0.0f;
    for (const MeshVertex& v : mesh.vertices)
        radius = std::max(radius, glm::length(v.position));
    return radius;
}

float largestScale(const glm::mat4& model) {
    return std::max({glm::length(glm::vec3(model[0])), glm::length(glm::vec3(model[1])),
                     glm::length(glm::vec3(model[2]))});
}

// Enough of a faded wall stays to show where it stands, little enough to see the player through it.
constexpr float kFadedAlpha = 0.3f;
constexpr float kReducedBelowPixels = 30.0f; // projected radius under which coarse meshes do

std::size_t meshIndex(Primitive primitive, MeshDetail detail) {
    return static_cast<std::size_t>(primitive) * kMeshDetailCount + static_cast<std::size_t>(detail);
}

} // namespace

MeshPass::MeshPass()
    : program_("mesh", kVertex, kFragment), viewProjection_(program_.uniform("uViewProjection")),
      cameraPosition_(program_.uniform("uCameraPosition")), sunDirection_(program_.uniform("uSunDirection")),
      sunColor_(program_.uniform("uSunColor")), ambient_(program_.uniform("uAmbient")),
      fogColor_(program_.uniform("uFogColor")), fogRange_(program_.uniform("uFogRange")) {
    glGenBuffers(1, &instanceBuffer_);
    for (int p = 0; p < kPrimitiveCount; ++p) {
        for (const MeshDetail detail : {MeshDetail::Full, MeshDetail::Reduced}) {
            const MeshData data = buildPrimitive(static_cast<Primitive>(p), detail);
            GpuMesh& mesh = meshes_[meshIndex(static_cast<Primitive>(p), detail)];
            mesh.indexCount = static_cast<GLsizei>(data.indices.size());
            mesh.boundRadius = boundRadius(data);
            glGenVertexArrays(1, &mesh.vao);
            glBindVertexArray(mesh.vao);
            glGenBuffers(1, &mesh.vertices);
            glBindBuffer(GL_ARRAY_BUFFER, mesh.vertices);
            glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.vertices.size() * sizeof(MeshVertex)),
                         data.vertices.data(), GL_STATIC_DRAW);
            glEnableVertexAttribArray(0);
            glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex),
                                  reinterpret_cast<const void*>(offsetof(MeshVertex, position)));
            glEnableVertexAttribArray(1);
            glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex),
                                  reinterpret_cast<const void*>(offsetof(MeshVertex, normal)));
            glGenBuffers(1, &mesh.indices);
            glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, mesh.indices);
            glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                         static_cast<GLsizeiptr>(data.indices.size() * sizeof(std::uint16_t)),
                         data.indices.data(), GL_STATIC_DRAW);
            for (GLuint a = 0; a < kInstanceAttributeCount; ++a) {
                glEnableVertexAttribArray(kFirstInstanceAttribute + a);
                glVertexAttribDivisor(kFirstInstanceAttribute + a, 1);
            }
        }
    }
    glBindVertexArray(0);
}

MeshPass::~MeshPass() {
    for (GpuMesh& mesh : meshes_) {
        glDeleteVertexArrays(1, &mesh.vao);
        glDeleteBuffers(1, &mesh.vertices);
        glDeleteBuffers(1, &mesh.indices);
    }
    glDeleteBuffers(1, &instanceBuffer_);
}

void MeshPass::prepare(const CameraPass& pass) {
    struct Pick {
        const MeshDraw* draw;
        std::size_t mesh;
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
        const std::size_t full = meshIndex(draw.primitive, MeshDetail::Full);
        const float radius = meshes_[full].boundRadius * largestScale(draw.model);
        const glm::vec3 centre(draw.model[3]);
        if (!pass.sphereVisible(centre, radius)) continue;
        const glm::mat3 linear(draw.model);
        const float det = glm::determinant(linear);
        if (std::abs(det) < 1e-12f) continue; // flattened to nothing: nothing to see, no normals
        const float depth = pass.depthOf(centre);
        const bool small = depth > radius && radius * pixelsPerMetre / depth < kReducedBelowPixels;
        const std::size_t mesh = small ? meshIndex(draw.primitive, MeshDetail::Reduced) : full;
        Pick pick{&draw, mesh, glm::transpose(glm::inverse(linear)), det < 0.0f, depth};
        (draw.faded || draw.color.a < 1.0f ? blended : opaque).push_back(pick);
    }
    // Opaque: batch by mesh, near first inside a batch so hidden pixels fail the depth test early.
    std::sort(opaque.begin(), opaque.end(), [](const Pick& a, const Pick& b) {
        return std::tie(a.mesh, a.mirrored, a.depth) < std::tie(b.mesh, b.mirrored, b.depth);
    });
    std::stable_sort(blended.begin(), blended.end(),
                     [](const Pick& a, const Pick& b) { return a.depth > b.depth; });

    instances_.clear();
    runs_.clear();
    auto append = [this](const Pick& pick, bool isBlended) {
        const auto index = static_cast<GLsizei>(instances_.size());
        glm::vec4 color = pick.draw->color;
        if (pick.draw->faded) color.a *= kFadedAlpha;
        instances_.push_back({pick.draw->model, pick.normal[0], pick.normal[1], pick.normal[2], color});
        if (!runs_.empty()) {
            Run& last = runs_.back();
            if (last.mesh == pick.mesh && last.mirrored == pick.mirrored && last.blended == isBlended) {
                ++last.count;
                return;
            }
        }
        runs_.push_back({pick.mesh, pick.mirrored, isBlended, index, 1});
    };
    for (const Pick& pick : opaque)
        append(pick, false);
    for (const Pick& pick : blended)
        append(pick, true);
    if (instances_.empty()) return;
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instances_.size() * sizeof(Instance)),
                 instances_.data(), GL_STREAM_DRAW);
}

void MeshPass::useProgram(const CameraPass& pass) {
    const FrameScene& scene = *pass.scene;
    const glm::vec3 toSun = glm::length(scene.sunDirection) > 0.0f ? -glm::normalize(scene.sunDirection)
                                                                   : glm::vec3(0.0f, 1.0f, 0.0f);
    glUseProgram(program_.id());
    glUniformMatrix4fv(viewProjection_, 1, GL_FALSE, &pass.viewProjection[0][0]);
    glUniform3fv(cameraPosition_, 1, &pass.camera->position[0]);
    glUniform3fv(sunDirection_, 1, &toSun[0]);
    glUniform3fv(sunColor_, 1, &scene.sunColor[0]);
    glUniform3fv(ambient_, 1, &scene.ambient[0]);
    glUniform3fv(fogColor_, 1, &scene.fog.color[0]);
    const glm::vec3 fogRange(scene.fog.start, std::max(scene.fog.end, scene.fog.start + 1e-3f),
                             scene.fog.enabled ? 1.0f : 0.0f);
    glUniform3fv(fogRange_, 1, &fogRange[0]);
}

void MeshPass::drawRun(const Run& run) {
    const GpuMesh& mesh = meshes_[run.mesh];
    glBindVertexArray(mesh.vao);
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
    // No base-instance in GLES 3.0, so the instance attributes are pointed at the run.
    const std::size_t base = static_cast<std::size_t>(run.first) * sizeof(Instance);
    const std::array<std::pair<GLint, std::size_t>, kInstanceAttributeCount> layout{{
        {4, offsetof(Instance, model)},
        {4, offsetof(Instance, model) + 16},
        {4, offsetof(Instance, model) + 32},
        {4, offsetof(Instance, model) + 48},
        {3, offsetof(Instance, normal0)},
        {3, offsetof(Instance, normal1)},
        {3, offsetof(Instance, normal2)},
        {4, offsetof(Instance, color)},
    }};
    for (GLuint a = 0; a < kInstanceAttributeCount; ++a) {
        glVertexAttribPointer(kFirstInstanceAttribute + a, layout[a].first, GL_FLOAT, GL_FALSE,
                              sizeof(Instance), reinterpret_cast<const void*>(base + layout[a].second));
    }
    // The camera's Z flip mirrors the screen, so outward faces wind clockwise there;
    // a mirrored model flips it back.
    glFrontFace(run.mirrored ? GL_CCW : GL_CW);
    glDrawElementsInstanced(GL_TRIANGLES, mesh.indexCount, GL_UNSIGNED_SHORT, nullptr, run.count);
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
    for (const Run& run : runs_) {
        if (run.blended == blended) drawRun(run);
    }
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    glFrontFace(GL_CCW);
    glBindVertexArray(0);
}

void MeshPass::drawOpaque(const CameraPass& pass) {
    if (runs_.empty() || runs_.front().blended) return;
    useProgram(pass);
    drawRuns(false);
}

void MeshPass::drawBlended(const CameraPass& pass) {
    if (runs_.empty() || !runs_.back().blended) return;
    useProgram(pass);
    drawRuns(true);
}

} // namespace engine::render
