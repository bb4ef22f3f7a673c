#include "desktop/Speedometer.hpp"

#include "desktop/HudTargets.hpp"
#include "engine/components/UiText.hpp"
#include "engine/core/Scene.hpp"
#include "engine/physics/RigidBody.hpp"

#include <cmath>

namespace desktop {

void Speedometer::describe(engine::Schema<Speedometer>& s) {
    s.field("gauge", &Speedometer::gauge)
        .field("readout", &Speedometer::readout)
        .field("factor", &Speedometer::factor)
        .field("unit", &Speedometer::unit);
}

void Speedometer::update() {
    // Only once play is under way: the mission dialog has the foot of the screen before that.
    engine::GameObject* vehicle = hud::playUnderWay(scene()) ? hud::drivenVehicle(scene()) : nullptr;
    if (gauge && gauge->activeSelf() != (vehicle != nullptr)) gauge->setActive(vehicle != nullptr);
    if (!vehicle || !readout) return;
    const float speed = glm::length(vehicle->getComponent<engine::RigidBody>()->velocity()) * factor;
    readout->text = std::to_string(static_cast<int>(std::lround(speed))) + " " + unit;
}

} // namespace desktop
