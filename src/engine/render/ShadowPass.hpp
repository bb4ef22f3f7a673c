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
    static constexpr int kFullResolution = 1024; // texels a side at full render scale: some 6 cm each at 38 m
    static constexpr float kDistance = 38.0f; // metres from the camera that shadows reach
    static constexpr float kReach = 60.0f;    // metres toward the sun that casters may stand

    // `resolution` texels a side; the map keeps as many texels per pixel of the world's view as it
    // has at full scale, so a smaller view pays for a smaller map.
    explicit ShadowPass(int resolution);
    ~ShadowPass();
    ShadowPass(const ShadowPass&) = delete;
    ShadowPass& operator=(const ShadowPass&) = delete;

    // Draws the map for `pass` and returns its fit; leaves the map's own framebuffer
    // bound, so the caller binds its target again.
    const ShadowFit& draw(const CameraPass& pass, GpuMeshes& meshes);
    GLuint texture() const { return depth_; }
    int resolution() const { return resolution_; }

  private:
    int resolution_;
    GlProgram program_;
    GLint viewProjection_;
    GLuint framebuffer_ = 0, depth_ = 0;
    InstanceBatch batch_;
    ShadowFit fit_;
};

} // namespace engine::render
