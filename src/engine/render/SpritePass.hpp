#pragma once

#include "engine/render/CameraPass.hpp"
#include "engine/render/GlProgram.hpp"
#include "engine/render/TextureCache.hpp"

namespace engine::render {

// Draws the scene's sprites for one camera from far to near, blended, both sides.
class SpritePass {
  public:
    SpritePass();
    ~SpritePass();
    SpritePass(const SpritePass&) = delete;
    SpritePass& operator=(const SpritePass&) = delete;

    void draw(const CameraPass& pass, TextureCache& textures);

  private:
    GlProgram program_;
    GLint modelViewProjection_, tint_, image_;
    GLuint vao_ = 0, vertices_ = 0;
};

} // namespace engine::render
