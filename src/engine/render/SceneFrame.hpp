#pragma once

#include "engine/core/SightLines.hpp"
#include "engine/render/FrameScene.hpp"
#include "engine/render/MeshList.hpp"

#include <vector>

namespace engine {
class Scene;
}

namespace engine::render {

// One frame's drawing made from a scene, frame after frame: every enabled camera, mesh, sprite and
// text label on an active object, and the engine's material table they name. The meshes, most of a
// frame, are kept from the frame before and brought up to date (see MeshList); the few others are
// listed afresh. Starts in daylight; the haze reaches as far as the scene's scenery asks, or as far
// as daylight's: every scene is drawn in the light of a clear afternoon over the town.
class FrameBuilder {
  public:
    FrameBuilder();

    // The frame of the scene as it is now. The caller may change its cameras and sprites before
    // drawing it (they are listed afresh each time), but never its meshes.
    FrameScene& build(Scene& scene);
    const FrameScene& frame() const { return frame_; }

  private:
    FrameScene frame_;
    MeshList meshes_;
    std::vector<SightLine> sights_; // of the cameras drawing this frame
};

} // namespace engine::render
