/*
 * Turns a tap into two frames of input, pointer down and then up at the same point, and aims it at
 * an object by projecting that object through the given camera.
 */
#include "ExcavatorWorld.hpp"

#include "engine/components/Camera.hpp"
#include "support/Taps.hpp"

namespace game::excavatortest {

void ExcavatorWorld::tapAt(engine::Vec2 point) {
    frame(support::mouseDown(point));
    frame(support::mouseUp(point));
}

void ExcavatorWorld::tap(const engine::GameObject& o, const engine::Camera& cam) {
    tapAt(support::onScreen(cam, o));
}

engine::Camera& camera(engine::Scene& scene, const std::string& name, bool mainCamera) {
    engine::GameObject& o = object(scene, name, {0, 0, 0});
    if (mainCamera) o.setTag("MainCamera");
    return add<engine::Camera>(o);
}

} // namespace game::excavatortest
