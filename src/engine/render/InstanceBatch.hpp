#pragma once

#include "engine/render/GpuMeshes.hpp"

#include <vector>

namespace engine::render {

// Vertex attributes 0..3 are the mesh's (position, normal, uv, occlusion); the
// instance's follow.
inline constexpr GLuint kFirstInstanceAttribute = 4;
inline constexpr GLuint kInstanceAttributeCount = 8;

struct MeshInstance {
    glm::mat4 model;
    glm::vec3 normal0, normal1, normal2; // columns of the normal matrix
    glm::vec4 color;
};

// Consecutive instances of one mesh drawn with one call. `group` is the caller's own
// key (blended or not, a material): instances only join a run of the same group.
struct InstanceRun {
    const GpuMesh* mesh;
    bool mirrored; // negative determinant: winding flips
    int group;
    GLsizei first;
    GLsizei count;
};

// A frame's instances for one pass, in the order they are added: each run of the
// same mesh, winding and group becomes a single instanced draw.
class InstanceBatch {
  public:
    InstanceBatch();
    ~InstanceBatch();
    InstanceBatch(const InstanceBatch&) = delete;
    InstanceBatch& operator=(const InstanceBatch&) = delete;

    void clear();
    void add(const GpuMesh& mesh, bool mirrored, int group, const MeshInstance& instance);
    // Sends the instances to the GPU; call once after the last add, before drawing.
    void upload();
    bool empty() const { return runs_.empty(); }
    const std::vector<InstanceRun>& runs() const { return runs_; }
    // Binds the run's mesh with its instances and draws it. The camera's Z flip
    // mirrors the screen, so `cameraFlip` says which winding faces outward.
    void draw(const InstanceRun& run, bool cameraFlip = true) const;

  private:
    GLuint buffer_ = 0;
    std::vector<MeshInstance> instances_;
    std::vector<InstanceRun> runs_;
};

} // namespace engine::render
