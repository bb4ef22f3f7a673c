#pragma once

#include "engine/render/CameraPass.hpp"
#include "engine/render/GlProgram.hpp"
#include "engine/render/InstanceBatch.hpp"
#include "engine/render/ShadowFit.hpp"

namespace engine::render {

// The sun's depth map for one camera: every opaque mesh that casts shadows, seen
// along the sunlight inside the box fitted around the camera's near view.
class ShadowPass {
  public:
    static constexpr int kResolution = 1024; // texels a side: some 6 cm each at 38 m, softened by the filtered tap
    static constexpr float kDistance = 38.0f; // metres from the camera that shadows reach
    static constexpr float kReach = 60.0f;    // metres toward the sun that casters may stand

    ShadowPass();
    ~ShadowPass();
    ShadowPass(const ShadowPass&) = delete;
    ShadowPass& operator=(const ShadowPass&) = delete;

    // Draws the map for `pass` and returns its fit; leaves the map's own framebuffer
    // bound, so the caller binds its target again.
    const ShadowFit& draw(const CameraPass& pass, GpuMeshes& meshes);
    GLuint texture() const { return depth_; }

  private:
    GlProgram program_;
    GLint viewProjection_;
    GLuint framebuffer_ = 0, depth_ = 0;
    InstanceBatch batch_;
    ShadowFit fit_;
};

} // namespace engine::render
