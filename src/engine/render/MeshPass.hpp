#pragma once

#include "engine/render/CameraPass.hpp"
#include "engine/render/GlProgram.hpp"
#include "engine/render/PrimitiveMeshes.hpp"

#include <array>
#include <vector>

namespace engine::render {

// Draws the scene's primitives for one camera: each primitive's mesh lives on the
// GPU once and every draw of it becomes an instance, so a town of a few hundred
// primitives costs a handful of draw calls. Opaque instances go first, grouped by
// primitive; blended ones follow from far to near.
class MeshPass {
  public:
    MeshPass();
    ~MeshPass();
    MeshPass(const MeshPass&) = delete;
    MeshPass& operator=(const MeshPass&) = delete;

    // Picks, culls and uploads the camera's instances; then the opaque ones can be
    // drawn, the sky filled in behind them, and the blended ones drawn on top.
    void prepare(const CameraPass& pass);
    void drawOpaque(const CameraPass& pass);
    void drawBlended(const CameraPass& pass);

  private:
    struct Instance {
        glm::mat4 model;
        glm::vec3 normal0, normal1, normal2; // columns of the normal matrix
        glm::vec4 color;
    };
    struct Run {
        std::size_t mesh; // index into meshes_
        bool mirrored;    // negative determinant: winding flips
        bool blended;
        GLsizei first;
        GLsizei count;
    };
    struct GpuMesh {
        GLuint vao = 0, vertices = 0, indices = 0;
        GLsizei indexCount = 0;
        float boundRadius = 0.0f; // of the unit primitive, about its origin
    };

    void useProgram(const CameraPass& pass);
    void drawRuns(bool blended);
    void drawRun(const Run& run);

    GlProgram program_;
    GLint viewProjection_, cameraPosition_, sunDirection_, sunColor_, ambient_, fogColor_, fogRange_;
    std::array<GpuMesh, kPrimitiveCount * kMeshDetailCount> meshes_{}; // primitive-major
    GLuint instanceBuffer_ = 0;
    std::vector<Instance> instances_;
    std::vector<Run> runs_;
};

} // namespace engine::render
