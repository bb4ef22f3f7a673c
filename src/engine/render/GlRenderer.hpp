#pragma once

#include "engine/render/FrameScene.hpp"
#include "engine/render/ImageView.hpp"

#include <memory>

namespace engine::assets {
class MaterialTable;
}

namespace engine::render {

class ScaledTarget;
class TextureCache;

// What the player may trade for frame rate.
struct RenderOptions {
    int renderScale = 100; // percent of the screen's pixels the world is drawn with, 50..100, then scaled up
    bool shadows = true;   // the sun casts shadows; off, only the patches under movers remain
    bool effects = true;   // particles
};

// Draws a FrameScene into the current GL context's default framebuffer. Needs the
// GL context current from construction to destruction.
class GlRenderer {
  public:
    // Sprites draw from `textures`; materials look their textures up in `materialImages`.
    GlRenderer(TextureCache& textures, const ImageLookup& materialImages);
    ~GlRenderer();
    GlRenderer(const GlRenderer&) = delete;
    GlRenderer& operator=(const GlRenderer&) = delete;

    void setOptions(const RenderOptions& options);
    const RenderOptions& options() const { return options_; }

    // Clears the screen to black, then draws every camera from the lowest depth up
    // (equal depths in list order), each only the layers in its culling mask. Cameras
    // up to the last one that clears the colour draw the world, at the render scale;
    // the overlays after it (on-screen pads and the like) draw at full size on top.
    void draw(const FrameScene& scene, glm::ivec2 drawableSize);

  private:
    struct Passes;
    void drawCamera(const FrameScene& scene, const CameraView& camera, glm::ivec2 targetSize, bool world);

    TextureCache& textures_;
    RenderOptions options_;
    std::unique_ptr<Passes> passes_;
    std::unique_ptr<ScaledTarget> scaled_;
    const assets::MaterialTable* preloaded_ = nullptr; // whose textures are all on the GPU
};

} // namespace engine::render
