/*
 * Gathers mesh instances for a pass and draws them in as few instanced calls as their order
 * allows. The cycle is clear, add for each instance, upload once, then draw for each run; a run is
 * a range of the uploaded array, so drawing before upload would read old data. Runs point at their
 * GpuMesh, which must outlive them.
 */
#include "engine/render/InstanceBatch.hpp"

#include <array>
#include <cstddef>

namespace engine::render {

InstanceBatch::InstanceBatch() {
    glGenBuffers(1, &buffer_);
}

InstanceBatch::~InstanceBatch() {
    glDeleteBuffers(1, &buffer_);
}

void InstanceBatch::clear() {
    instances_.clear();
    runs_.clear();
}

void InstanceBatch::add(const GpuMesh& mesh, bool mirrored, int group, const MeshInstance& instance) {
    const auto index = static_cast<GLsizei>(instances_.size());
    instances_.push_back(instance);
    if (!runs_.empty()) {
        InstanceRun& last = runs_.back();
        // Only the latest run is compared, which keeps the order of adding. Meshes A, A, B, A make
        // three runs: A from 0 with 2, B from 2 with 1, A from 3 with 1.
        if (last.mesh == &mesh && last.mirrored == mirrored && last.group == group) {
            ++last.count;
            return;
        }
    }
    runs_.push_back({&mesh, mirrored, group, index, 1});
}

void InstanceBatch::upload() {
    if (instances_.empty()) return;
    glBindBuffer(GL_ARRAY_BUFFER, buffer_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instances_.size() * sizeof(MeshInstance)),
                 instances_.data(), GL_STREAM_DRAW);
}

void InstanceBatch::draw(const InstanceRun& run, bool cameraFlip) const {
    glBindVertexArray(run.mesh->vao);
    // glVertexAttribPointer takes its source from this binding, and stores it in the mesh's vertex
    // array. Other batches may have pointed the same array elsewhere, so it is set again for each
    // run.
    glBindBuffer(GL_ARRAY_BUFFER, buffer_);
    // No base-instance in GLES 3.0, so the instance attributes are pointed at the run.
    const std::size_t base = static_cast<std::size_t>(run.first) * sizeof(MeshInstance);
    // A mat4 fills four attributes, one 16-byte column each; three normal columns and the colour
    // bring the count to eight.
    const std::array<std::pair<GLint, std::size_t>, kInstanceAttributeCount> layout{{
        {4, offsetof(MeshInstance, model)},
        {4, offsetof(MeshInstance, model) + 16},
        {4, offsetof(MeshInstance, model) + 32},
        {4, offsetof(MeshInstance, model) + 48},
        {3, offsetof(MeshInstance, normal0)},
        {3, offsetof(MeshInstance, normal1)},
        {3, offsetof(MeshInstance, normal2)},
        {4, offsetof(MeshInstance, color)},
    }};
    for (GLuint a = 0; a < kInstanceAttributeCount; ++a) {
        glVertexAttribPointer(kFirstInstanceAttribute + a, layout[a].first, GL_FLOAT, GL_FALSE,
                              sizeof(MeshInstance), reinterpret_cast<const void*>(base + layout[a].second));
    }
    // Outward faces wind counter-clockwise in the mesh; a mirroring view or model flips that.
    glFrontFace(run.mirrored == cameraFlip ? GL_CCW : GL_CW);
    glDrawElementsInstanced(GL_TRIANGLES, run.mesh->indexCount, run.mesh->indexType,
                            reinterpret_cast<const void*>(run.mesh->indexOffset), run.count);
}

} // namespace engine::render
