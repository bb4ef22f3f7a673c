/*
 * Renders a depth map of the shadow casters as the sun sees them. The constructor makes the depth
 * texture and its framebuffer once; each draw then fits the sun's box to the camera, collects the
 * meshes whose spheres touch that box into an instance batch, uploads it, and draws it into the
 * cleared map. The fit returned belongs with the texture of the same call: both are overwritten by
 * the next draw.
 */
#include "engine/render/ShadowPass.hpp"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace engine::render {
namespace {

// A vertex attribute holds at most a vec4, so each instance's model matrix arrives as four
// columns.
const char* const kVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 4) in vec4 iModel0;
layout(location = 5) in vec4 iModel1;
layout(location = 6) in vec4 iModel2;
layout(location = 7) in vec4 iModel3;
uniform mat4 uViewProjection;
void main() {
    gl_Position = uViewProjection * (mat4(iModel0, iModel1, iModel2, iModel3) * vec4(aPosition, 1.0));
}
)";

// Empty, because depth is written without it and there is no colour target.
const char* const kFragment = R"(
void main() {
}
)";

// A sphere's radius under uneven scaling grows by the longest axis: scales of 1, 2 and 3 give 3.
float largestScale(const glm::mat4& model) {
    return std::max({glm::length(glm::vec3(model[0])), glm::length(glm::vec3(model[1])),
                     glm::length(glm::vec3(model[2]))});
}

} // namespace

ShadowPass::ShadowPass(int resolution)
    : resolution_(resolution), program_("shadow", kVertex, kFragment), viewProjection_(program_.uniform("uViewProjection")) {
    glGenTextures(1, &depth_);
    glBindTexture(GL_TEXTURE_2D, depth_);
    // 16 bits over the box's depth of some 140 m still resolve 2 mm, at half the memory.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT16, resolution_, resolution_, 0, GL_DEPTH_COMPONENT,
                 GL_UNSIGNED_SHORT, nullptr);
    // Linear filtering of a compared texture gives each tap a 2 x 2 blend of lit and shaded.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // Sampling returns the result of a comparison, not a depth: lit where the reference is no
    // farther than the stored depth.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
    glBindTexture(GL_TEXTURE_2D, 0);
    glGenFramebuffers(1, &framebuffer_);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, depth_, 0);
    const GLenum none = GL_NONE;
    glDrawBuffers(1, &none);
    glReadBuffer(GL_NONE);
    const GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (status != GL_FRAMEBUFFER_COMPLETE) {
        // A constructor that throws never reaches its destructor, so the GL names are released
        // here.
        glDeleteFramebuffers(1, &framebuffer_);
        glDeleteTextures(1, &depth_);
        throw std::runtime_error("shadow map: the depth framebuffer is incomplete (status " +
                                 std::to_string(status) + ")");
    }
}

ShadowPass::~ShadowPass() {
    glDeleteFramebuffers(1, &framebuffer_);
    glDeleteTextures(1, &depth_);
}

const ShadowFit& ShadowPass::draw(const CameraPass& pass, GpuMeshes& meshes) {
    const float aspect = pass.viewport.w > 0 ? static_cast<float>(pass.viewport.z) / static_cast<float>(pass.viewport.w) : 1.0f;
    fit_ = fitShadow(*pass.camera, aspect, pass.scene->light.sunDirection, kDistance, resolution_, kReach);

    batch_.clear();
    for (const MeshDraw& draw : pass.scene->meshes) {
        if (!draw.castShadows || draw.color.a < 1.0f || !pass.sees(draw.layer)) continue;
        const GpuMesh& mesh = draw.mesh ? meshes.model(*draw.mesh, pass.scene->materials).whole
                                        : meshes.primitive(draw.primitive, MeshDetail::Reduced);
        const glm::vec3 centre(draw.model * glm::vec4(mesh.centre, 1.0f));
        const float radius = mesh.boundRadius * largestScale(draw.model);
        // A sphere is out only when it lies wholly behind some plane: at radius 3, a centre 2
        // behind still counts and one 4 behind does not.
        bool inside = true;
        for (const glm::vec4& plane : fit_.frustum)
            inside = inside && glm::dot(glm::vec3(plane), centre) + plane.w >= -radius;
        if (inside) batch_.add(mesh, false, 0, {draw.model, {}, {}, {}, {}});
    }
    batch_.upload();

    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glViewport(0, 0, resolution_, resolution_);
    // Scissor and depth mask both limit glClear, so they are reset before it; the clear runs even
    // without casters, or the last shadows would remain.
    glDisable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
    if (!batch_.empty()) {
        glUseProgram(program_.id());
        glUniformMatrix4fv(viewProjection_, 1, GL_FALSE, &fit_.viewProjection[0][0]);
        glEnable(GL_DEPTH_TEST);
        glDepthFunc(GL_LESS);
        glDisable(GL_BLEND);
        // Both sides, so thin and one-sided parts cast too; the offset keeps lit faces
        // from shading themselves.
        glDisable(GL_CULL_FACE);
        glEnable(GL_POLYGON_OFFSET_FILL);
        glPolygonOffset(1.5f, 3.0f);
        for (const InstanceRun& run : batch_.runs())
            batch_.draw(run, false);
        // Switched off again, so that later passes' depths are not shifted.
        glDisable(GL_POLYGON_OFFSET_FILL);
        glBindVertexArray(0);
    }
    return fit_;
}

} // namespace engine::render
