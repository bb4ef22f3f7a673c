/*
 * Culls the scene's particles against one camera, cuts and sorts the survivors, and packs them
 * into a single instance buffer drawn as camera-facing quads. The sort puts puffs before sparks,
 * so one upload serves two draws that differ only in blending and in where drawRange starts
 * reading. The constructor fixes the shared quad corners and per-instance stepping once, while the
 * instance pointers are set again for each range. Construction, drawing and destruction all need a
 * current OpenGL context.
 */
#include "engine/render/ParticlePass.hpp"

#include <algorithm>
#include <array>
#include <cstddef>

namespace engine::render {
namespace {

const char* const kVertex = R"(
layout(location = 0) in vec2 aCorner;
layout(location = 1) in vec4 iPositionSize;
layout(location = 2) in vec4 iVelocitySpark;
layout(location = 3) in vec4 iColor;
uniform mat4 uViewProjection;
uniform vec3 uCameraRight;
uniform vec3 uCameraUp;
out vec2 vOffset;
out vec4 vColor;
out vec3 vWorld;
out float vSpark;
void main() {
    vec3 centre = iPositionSize.xyz;
    float size = iPositionSize.w;
    vec3 right = uCameraRight;
    vec3 up = uCameraUp;
    float stretch = 1.0;
    if (iVelocitySpark.w > 0.5) {
        // A spark is a streak along its flight as the camera sees it.
        vec3 v = iVelocitySpark.xyz;
        vec3 across = v - dot(v, cross(uCameraRight, uCameraUp)) * cross(uCameraRight, uCameraUp);
        if (length(across) > 1e-3) {
            up = normalize(across);
            right = normalize(cross(up, cross(uCameraRight, uCameraUp)));
            stretch = 1.0 + length(v) * 0.06 / max(size, 0.01);
        }
    }
    vec3 world = centre + (right * aCorner.x + up * aCorner.y * stretch) * size;
    vOffset = aCorner * 2.0;
    vColor = iColor;
    vWorld = world;
    vSpark = iVelocitySpark.w;
    gl_Position = uViewProjection * vec4(world, 1.0);
}
)";

// Smoke takes the light of the sky and the sun; sparks give their own.
const char* const kFragment = R"(
in vec2 vOffset;
in vec4 vColor;
in vec3 vWorld;
in float vSpark;
uniform vec3 uCameraPosition;
uniform vec3 uLight;
out vec4 fragColor;
void main() {
    float r = dot(vOffset, vOffset);
    if (vSpark > 0.5) {
        float core = 1.0 - smoothstep(0.0, 1.0, r);
        fragColor = vec4(vColor.rgb * core * vColor.a, 0.0);
        return;
    }
    float edge = 1.0 - smoothstep(0.2, 1.0, r);
    vec3 lit = vColor.rgb * uLight;
    vec3 toEye = vWorld - uCameraPosition;
    fragColor = vec4(mix(lit, hazeColour(normalize(toEye)), fogAmount(uCameraPosition, vWorld)), vColor.a * edge);
}
)";

} // namespace

// Members are built in declaration order, so program_ exists before atmosphere_ and the uniform
// locations that are asked of it.
ParticlePass::ParticlePass()
    : program_("particles", kVertex, std::string(kHazeGlsl) + kFogGlsl + kFragment), atmosphere_(program_, true),
      viewProjection_(program_.uniform("uViewProjection")), cameraPosition_(program_.uniform("uCameraPosition")),
      cameraRight_(program_.uniform("uCameraRight")), cameraUp_(program_.uniform("uCameraUp")),
      light_(program_.uniform("uLight")) {
    const std::array<glm::vec2, 4> corners{glm::vec2(-0.5f, -0.5f), glm::vec2(0.5f, -0.5f),
                                           glm::vec2(-0.5f, 0.5f), glm::vec2(0.5f, 0.5f)};
    glGenVertexArrays(1, &vao_);
    glBindVertexArray(vao_);
    glGenBuffers(1, &corners_);
    glBindBuffer(GL_ARRAY_BUFFER, corners_);
    glBufferData(GL_ARRAY_BUFFER, sizeof(corners), corners.data(), GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    // Records the buffer bound now, so attribute 0 keeps reading corners_ after instanceBuffer_ is
    // bound below.
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(glm::vec2), nullptr);
    glGenBuffers(1, &instanceBuffer_);
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
    for (GLuint a = 1; a <= 3; ++a) {
        glEnableVertexAttribArray(a);
        glVertexAttribDivisor(a, 1);
    }
    glBindVertexArray(0);
    picks_.reserve(kMaxParticles * 4);
    instances_.reserve(kMaxParticles);
}

ParticlePass::~ParticlePass() {
    glDeleteVertexArrays(1, &vao_);
    glDeleteBuffers(1, &corners_);
    glDeleteBuffers(1, &instanceBuffer_);
}

// Needs vao_ and instanceBuffer_ bound. The range is chosen by byte offset: with 48-byte
// instances, first = 300 starts at byte 14400. Each attribute takes four floats, so size travels
// as w behind position and spark as w behind velocity, which ties the shader to the order of
// Instance's fields.
void ParticlePass::drawRange(std::size_t first, std::size_t count) {
    if (count == 0) return;
    const std::size_t base = first * sizeof(Instance);
    glVertexAttribPointer(1, 4, GL_FLOAT, GL_FALSE, sizeof(Instance),
                          reinterpret_cast<const void*>(base + offsetof(Instance, position)));
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, sizeof(Instance),
                          reinterpret_cast<const void*>(base + offsetof(Instance, velocity)));
    glVertexAttribPointer(3, 4, GL_FLOAT, GL_FALSE, sizeof(Instance),
                          reinterpret_cast<const void*>(base + offsetof(Instance, color)));
    glDrawArraysInstanced(GL_TRIANGLE_STRIP, 0, 4, static_cast<GLsizei>(count));
}

void ParticlePass::draw(const CameraPass& pass) {
    picks_.clear();
    for (const ParticleDraw& p : pass.scene->particles) {
        if (!pass.sees(p.layer) || !pass.sphereVisible(p.position, p.size)) continue;
        picks_.push_back({&p, pass.depthOf(p.position)});
    }
    if (picks_.empty()) return;
    // The nearest, then puffs far to near with the sparks after them.
    if (picks_.size() > kMaxParticles) {
        // Moves the 400 smallest depths to the front in no particular order, which is cheaper than
        // sorting the whole crowd; the sort below then orders only those.
        std::nth_element(picks_.begin(), picks_.begin() + kMaxParticles, picks_.end(),
                         [](const Pick& a, const Pick& b) { return a.depth < b.depth; });
        picks_.resize(kMaxParticles);
    }
    // A puff at depth 5, a spark at 9 and a puff at 12 come out as puff 12, puff 5, spark 9.
    std::sort(picks_.begin(), picks_.end(), [](const Pick& a, const Pick& b) {
        return a.particle->spark != b.particle->spark ? !a.particle->spark : a.depth > b.depth;
    });
    instances_.clear();
    // After the sort this count is also the index of the first spark.
    std::size_t puffs = 0;
    for (const Pick& pick : picks_) {
        const ParticleDraw& p = *pick.particle;
        instances_.push_back({p.position, p.size, p.velocity, p.spark ? 1.0f : 0.0f, p.color});
        puffs += p.spark ? 0 : 1;
    }
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instances_.size() * sizeof(Instance)), instances_.data(),
                 GL_STREAM_DRAW);

    const FrameScene& scene = *pass.scene;
    const glm::mat3 cameraAxes = glm::mat3_cast(glm::normalize(pass.camera->rotation));
    const glm::vec3 right = cameraAxes[0], up = cameraAxes[1];
    const glm::vec3 light = scene.light.skyLight + scene.light.sunColor * 0.65f;
    glUseProgram(program_.id());
    atmosphere_.set(scene);
    glUniformMatrix4fv(viewProjection_, 1, GL_FALSE, &pass.viewProjection[0][0]);
    glUniform3fv(cameraPosition_, 1, &pass.camera->position[0]);
    glUniform3fv(cameraRight_, 1, &right[0]);
    glUniform3fv(cameraUp_, 1, &up[0]);
    glUniform3fv(light_, 1, &light[0]);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    // Nearer solid surfaces still hide particles, but particles write no depth, or a puff would
    // blot out the sparks behind it.
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    drawRange(0, puffs);
    // The shader has already multiplied a spark's colour by its alpha and writes alpha 0, so plain
    // addition leaves the target's alpha alone.
    glBlendFunc(GL_ONE, GL_ONE);
    drawRange(puffs, instances_.size() - puffs);
    glBindVertexArray(0);
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
}

} // namespace engine::render
