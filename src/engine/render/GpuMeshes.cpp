#include "engine/render/GpuMeshes.hpp"

#include "engine/render/InstanceBatch.hpp"

#include <algorithm>
#include <cstddef>
#include <vector>

namespace engine::render {
namespace {

// What every mesh looks like on the GPU, whatever made it.
struct GpuVertex {
    glm::vec3 position;
    glm::vec3 normal;
    glm::vec2 uv;
    float occlusion; // 1 open, 0 fully shut in
};

void describeVertices() {
    const std::array<std::pair<GLint, std::size_t>, 4> layout{{
        {3, offsetof(GpuVertex, position)},
        {3, offsetof(GpuVertex, normal)},
        {2, offsetof(GpuVertex, uv)},
        {1, offsetof(GpuVertex, occlusion)},
    }};
    for (GLuint a = 0; a < layout.size(); ++a) {
        glEnableVertexAttribArray(a);
        glVertexAttribPointer(a, layout[a].first, GL_FLOAT, GL_FALSE, sizeof(GpuVertex),
                              reinterpret_cast<const void*>(layout[a].second));
    }
    for (GLuint a = 0; a < kInstanceAttributeCount; ++a) {
        glEnableVertexAttribArray(kFirstInstanceAttribute + a);
        glVertexAttribDivisor(kFirstInstanceAttribute + a, 1);
    }
}

GpuMesh upload(const std::vector<GpuVertex>& vertices, const std::vector<std::uint16_t>& indices) {
    GpuMesh mesh;
    mesh.indexCount = static_cast<GLsizei>(indices.size());
    for (const GpuVertex& v : vertices)
        mesh.boundRadius = std::max(mesh.boundRadius, glm::length(v.position));
    glGenVertexArrays(1, &mesh.vao);
    glBindVertexArray(mesh.vao);
    glGenBuffers(1, &mesh.vertices);
    glBindBuffer(GL_ARRAY_BUFFER, mesh.vertices);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(GpuVertex)), vertices.data(),
                 GL_STATIC_DRAW);
    glGenBuffers(1, &mesh.indices);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, mesh.indices);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(std::uint16_t)),
                 indices.data(), GL_STATIC_DRAW);
    describeVertices();
    glBindVertexArray(0);
    return mesh;
}

} // namespace

GpuMeshes::GpuMeshes() {
    for (int p = 0; p < kPrimitiveCount; ++p) {
        for (const MeshDetail detail : {MeshDetail::Full, MeshDetail::Reduced}) {
            const MeshData data = buildPrimitive(static_cast<Primitive>(p), detail);
            std::vector<GpuVertex> vertices;
            vertices.reserve(data.vertices.size());
            for (const MeshVertex& v : data.vertices)
                vertices.push_back({v.position, v.normal, glm::vec2(0.0f), 1.0f});
            primitives_[static_cast<std::size_t>(p) * kMeshDetailCount + static_cast<std::size_t>(detail)] =
                upload(vertices, data.indices);
        }
    }
}

GpuMeshes::~GpuMeshes() {
    for (GpuMesh& mesh : primitives_) {
        glDeleteVertexArrays(1, &mesh.vao);
        glDeleteBuffers(1, &mesh.vertices);
        glDeleteBuffers(1, &mesh.indices);
    }
}

} // namespace engine::render
