#pragma once

#include "engine/render/PrimitiveMeshes.hpp"

#include <array>
#include <epoxy/gl.h>

namespace engine::render {

// One mesh on the GPU, with its vertex array ready for per-instance attributes.
struct GpuMesh {
    GLuint vao = 0, vertices = 0, indices = 0;
    GLsizei indexCount = 0;
    float boundRadius = 0.0f; // about its origin, in its own units
};

// Every mesh the passes draw, uploaded once and shared by the shadow and colour
// passes. Needs the GL context current from construction to destruction.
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

  private:
    std::array<GpuMesh, kPrimitiveCount * kMeshDetailCount> primitives_{}; // primitive-major
};

} // namespace engine::render
