#pragma once

#include "engine/render/FrameScene.hpp"

#include <memory>

namespace engine::render {

class TextureCache;

// Draws a FrameScene into the current GL context's default framebuffer. Needs the
// GL context current from construction to destruction.
class GlRenderer {
  public:
    explicit GlRenderer(TextureCache& textures);
    ~GlRenderer();
    GlRenderer(const GlRenderer&) = delete;
    GlRenderer& operator=(const GlRenderer&) = delete;

    // Clears the screen to black, then draws every camera from the lowest depth up
    // (equal depths in list order), each only the layers in its culling mask.
    void draw(const FrameScene& scene, glm::ivec2 drawableSize);

  private:
    struct Passes;
    TextureCache& textures_;
    std::unique_ptr<Passes> passes_;
};

} // namespace engine::render
