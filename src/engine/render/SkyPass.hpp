#pragma once

#include "engine/render/Atmosphere.hpp"
#include "engine/render/CameraPass.hpp"
#include "engine/render/GlProgram.hpp"

namespace engine::render {

// Fills what the opaque meshes left of a camera's viewport with the sky gradient,
// seen along each pixel's ray.
class SkyPass {
  public:
    SkyPass();
    ~SkyPass();
    SkyPass(const SkyPass&) = delete;
    SkyPass& operator=(const SkyPass&) = delete;

    void draw(const CameraPass& pass);

  private:
    GlProgram program_;
    GLint inverseViewProjection_, zenith_, ground_;
    AtmosphereUniforms atmosphere_;
    GLuint vao_ = 0; // core profile draws need one even without attributes
};

} // namespace engine::render
