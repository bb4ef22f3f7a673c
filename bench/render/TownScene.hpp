#pragma once

#include "engine/render/FrameScene.hpp"

namespace engine::render {

// A level-sized town of about 300 primitives: ground, a street grid, houses with
// roofs, trees, parked cars, people and street labels, seen by a chase camera,
// with a second camera drawing on-screen pads over it.
FrameScene buildTownScene();

} // namespace engine::render
