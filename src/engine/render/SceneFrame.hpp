#pragma once

#include "engine/render/FrameScene.hpp"

namespace engine {
class Scene;
}

namespace engine::render {

// The light every scene is drawn in: a clear afternoon over the town.
void applyDaylight(FrameScene& frame);

// Refills `frame` from the scene: every enabled camera, mesh, sprite and text label
// on an active object, and the engine's material table they name. The lists are
// cleared, not freed, so a frame after the first allocates nothing new unless the
// scene grew. The light is left as it is; the haze reaches as far as the scene's
// scenery asks, or as far as daylight's.
void buildFrame(Scene& scene, FrameScene& frame);

} // namespace engine::render
