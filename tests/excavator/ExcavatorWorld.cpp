#include "ExcavatorWorld.hpp"

#include "engine/components/Camera.hpp"

namespace game::excavatortest {

void ExcavatorWorld::tapAt(engine::Vec2 point) {
    engine::InputFrame down;
    down.mousePosition = point;
    down.mouseHeld = true;
    down.mousePressed = true;
    frame(down);
    engine::InputFrame up;
    up.mousePosition = point;
    up.mouseReleased = true;
    frame(up);
}

void ExcavatorWorld::tap(const engine::GameObject& o, const engine::Camera& cam) {
    const engine::Vec3 s = cam.worldToScreenPoint(o.transform().position());
    tapAt({s.x, s.y});
}

engine::Camera& camera(engine::Scene& scene, const std::string& name, bool mainCamera) {
    engine::GameObject& o = object(scene, name, {0, 0, 0});
    if (mainCamera) o.setTag("MainCamera");
    return add<engine::Camera>(o);
}

} // namespace game::excavatortest
