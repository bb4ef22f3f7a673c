/*
 * Puts meshes into GL buffers and describes each as GpuMesh records that a pass can draw with one
 * call. Primitives are built and uploaded in the constructor, models on the first call to model,
 * and both go through uploadBuffers so that they share one vertex layout. The records only copy
 * vertex array names; buffers_ owns the GL objects, and the destructor deletes them from there.
 */
#include "engine/render/GpuMeshes.hpp"

#include "engine/assets/Mesh.hpp"
#include "engine/render/InstanceBatch.hpp"
#include "engine/assets/Material.hpp"

#include <algorithm>
#include <cstddef>

namespace engine::render {
namespace {

// What every mesh looks like on the GPU, whatever made it.
struct GpuVertex {
    glm::vec3 position;
    glm::vec3 normal;
    glm::vec2 uv;
    float occlusion; // 1 open, 0 fully shut in
};
// Checks the size only: the fields must also keep the same order as in assets::MeshVertex, because
// model vertices are uploaded without conversion.
static_assert(sizeof(GpuVertex) == sizeof(assets::MeshVertex), "models upload as they are");

void describeVertices() {
    const std::array<std::pair<GLint, std::size_t>, 4> layout{{
        {3, offsetof(GpuVertex, position)},
        {3, offsetof(GpuVertex, normal)},
        {2, offsetof(GpuVertex, uv)},
        {1, offsetof(GpuVertex, occlusion)},
    }};
    for (GLuint a = 0; a < layout.size(); ++a) {
        glEnableVertexAttribArray(a);
        // Records the buffer bound to GL_ARRAY_BUFFER at this moment, so the mesh's vertex buffer
        // must be bound before this function runs.
        glVertexAttribPointer(a, layout[a].first, GL_FLOAT, GL_FALSE, sizeof(GpuVertex),
                              reinterpret_cast<const void*>(layout[a].second));
    }
    // The instance attributes are switched on here and step once per instance, but get no data
    // source yet; InstanceBatch::draw points them at its own buffer before each draw.
    for (GLuint a = 0; a < kInstanceAttributeCount; ++a) {
        glEnableVertexAttribArray(kFirstInstanceAttribute + a);
        glVertexAttribDivisor(kFirstInstanceAttribute + a, 1);
    }
}

template <class Index>
GLuint uploadBuffers(GLuint& vertexBuffer, GLuint& indexBuffer, const void* vertices, std::size_t vertexCount,
                     const std::vector<Index>& indices) {
    GLuint vao = 0;
    glGenVertexArrays(1, &vao);
    glBindVertexArray(vao);
    glGenBuffers(1, &vertexBuffer);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertexCount * sizeof(GpuVertex)), vertices, GL_STATIC_DRAW);
    glGenBuffers(1, &indexBuffer);
    // The index buffer binding is stored in the vertex array, so it has to be made while that
    // array is bound.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(Index)), indices.data(),
                 GL_STATIC_DRAW);
    describeVertices();
    glBindVertexArray(0);
    return vao;
}

} // namespace

GpuMeshes::GpuMeshes() {
    for (int p = 0; p < kPrimitiveCount; ++p) {
        for (const MeshDetail detail : {MeshDetail::Full, MeshDetail::Reduced}) {
            const MeshData data = buildPrimitive(static_cast<Primitive>(p), detail);
            std::vector<GpuVertex> vertices;
            vertices.reserve(data.vertices.size());
            GpuMesh mesh;
            for (const MeshVertex& v : data.vertices) {
                // Primitives carry no texture coordinates or baked occlusion, so they get zero and
                // fully open.
                vertices.push_back({v.position, v.normal, glm::vec2(0.0f), 1.0f});
                // The sphere's centre stays at the origin, so the radius is the distance from
                // there to the farthest vertex.
                mesh.boundRadius = std::max(mesh.boundRadius, glm::length(v.position));
            }
            Buffers& b = buffers_.emplace_back();
            b.vao = uploadBuffers(b.vertices, b.indices, vertices.data(), vertices.size(), data.indices);
            mesh.vao = b.vao;
            // indexType keeps its GL_UNSIGNED_SHORT default here, so primitive indices must be
            // 16-bit.
            mesh.indexCount = static_cast<GLsizei>(data.indices.size());
            primitives_[static_cast<std::size_t>(p) * kMeshDetailCount + static_cast<std::size_t>(detail)] = mesh;
        }
    }
}

GpuMeshes::~GpuMeshes() {
    for (Buffers& b : buffers_) {
        glDeleteVertexArrays(1, &b.vao);
        glDeleteBuffers(1, &b.vertices);
        glDeleteBuffers(1, &b.indices);
    }
}

const GpuModel& GpuMeshes::model(const assets::Mesh& mesh, const assets::MaterialTable* materials) {
    // Models are known by the address of their mesh, so later changes to the same Mesh object are
    // not uploaded.
    if (const auto found = models_.find(&mesh); found != models_.end()) return found->second;
    GpuModel model;
    // The middle of the bounding box: corners (0,0,0) and (2,4,2) give (1,2,1). The radius below
    // reaches the farthest real vertex, which can be nearer than the box corner.
    model.centre = 0.5f * (mesh.boundsMin + mesh.boundsMax);
    for (const assets::MeshVertex& v : mesh.vertices)
        model.boundRadius = std::max(model.boundRadius, glm::distance(v.position, model.centre));
    Buffers& b = buffers_.emplace_back();
    b.vao = uploadBuffers(b.vertices, b.indices, mesh.vertices.data(), mesh.vertices.size(), mesh.indices);
    model.whole.vao = b.vao;
    model.whole.indexType = GL_UNSIGNED_INT;
    model.whole.indexCount = static_cast<GLsizei>(mesh.indices.size());
    model.whole.centre = model.centre;
    model.whole.boundRadius = model.boundRadius;
    for (const assets::MeshPart& part : mesh.parts) {
        GpuMesh gpu;
        gpu.vao = b.vao;
        gpu.indexType = GL_UNSIGNED_INT;
        // GL wants bytes, not indices: a part starting at index 300 begins at byte 1200.
        gpu.indexOffset = part.firstIndex * sizeof(std::uint32_t);
        gpu.indexCount = static_cast<GLsizei>(part.indexCount);
        // Each part carries the whole model's sphere, not a tighter one of its own.
        gpu.centre = model.centre;
        gpu.boundRadius = model.boundRadius;
        gpu.ownMaterial = true;
        gpu.material = materials ? materials->indexOf(part.material) : 0;
        model.parts.push_back(gpu);
    }
    // std::map does not move its entries, so returned references, and pointers to their parts,
    // stay valid as more models are added.
    return models_.emplace(&mesh, std::move(model)).first->second;
}

} // namespace engine::render
