#pragma once

#include "GameWorld.hpp"

namespace engine {
class Camera;
}

// Excavator scenes, with taps the test makes itself.
namespace game::excavatortest {

using testing::add;
using testing::box;
using testing::kFrame;
using testing::object;

struct ExcavatorWorld : testing::GameWorld {
    // The primary pointer goes down on a screen point in one frame and up in the next.
    void tapAt(engine::Vec2 point);
    // A tap on the screen point where `camera` sees the object.
    void tap(const engine::GameObject& o, const engine::Camera& camera);
};

// A camera at the origin looking along +z, tagged "MainCamera" when asked.
engine::Camera& camera(engine::Scene& scene, const std::string& name, bool mainCamera);

} // namespace game::excavatortest
