#pragma once

#include "compat/gl.hpp"
#include "engine/render/PrimitiveMeshes.hpp"

#include <array>
#include <cstdint>
#include <map>
#include <vector>

namespace engine::assets {
struct Mesh;
class MaterialTable;
} // namespace engine::assets

namespace engine::render {

// A run of triangles on the GPU drawn with one call: a whole primitive, or one part
// of a model, with its vertex array ready for per-instance attributes.
struct GpuMesh {
    GLuint vao = 0;
    GLenum indexType = GL_UNSIGNED_SHORT;
    std::size_t indexOffset = 0; // bytes into the index buffer
    GLsizei indexCount = 0;
    glm::vec3 centre{0.0f};      // of its bounding sphere, in its own units
    float boundRadius = 0.0f;
    bool ownMaterial = false;    // a model part: drawn in `material`, not the draw's
    std::uint16_t material = 0;  // index into the material table
};

struct GpuModel {
    std::vector<GpuMesh> parts;
    GpuMesh whole;          // every part at once, where materials do not matter (shadows)
    glm::vec3 centre{0.0f}; // of the whole model's bounding sphere
    float boundRadius = 0.0f;
};

// Every mesh the passes draw, uploaded once and shared by the shadow and colour
// passes: the primitives at start, each model the first time it is drawn. Needs the
// GL context current from construction to destruction.
class GpuMeshes {
  public:
    GpuMeshes();
    ~GpuMeshes();
    GpuMeshes(const GpuMeshes&) = delete;
    GpuMeshes& operator=(const GpuMeshes&) = delete;

    const GpuMesh& primitive(Primitive primitive, MeshDetail detail) const {
        return primitives_[static_cast<std::size_t>(primitive) * kMeshDetailCount +
                           static_cast<std::size_t>(detail)];
    }
    // Parts name their materials through `materials` (none: every part plain).
    const GpuModel& model(const assets::Mesh& mesh, const assets::MaterialTable* materials);

  private:
    struct Buffers {
        GLuint vao = 0, vertices = 0, indices = 0;
    };
    std::array<GpuMesh, kPrimitiveCount * kMeshDetailCount> primitives_{}; // primitive-major
    std::map<const assets::Mesh*, GpuModel> models_;
    std::vector<Buffers> buffers_;
};

} // namespace engine::render
