/*
 * Works out a take-off speed once at the start, writes it to the readout, then shows the panel
 * until the plane has climbed clear of its starting height.
 */
#include "desktop/TakeOffHint.hpp"

#include "desktop/HudTargets.hpp"
#include "engine/components/UiText.hpp"
#include "engine/toolkits/FlightController.hpp"
#include "engine/toolkits/FlightModel.hpp"

#include <cmath>

namespace desktop {

void TakeOffHint::describe(engine::Schema<TakeOffHint>& s) {
    s.field("plane", &TakeOffHint::plane)
        .field("panel", &TakeOffHint::panel)
        .field("readout", &TakeOffHint::readout)
        .field("margin", &TakeOffHint::margin)
        .field("airborne", &TakeOffHint::airborne);
}

int takeOffKmh(const engine::FlightController& plane, float margin) {
    const float kmh = margin * engine::flight::stallSpeed(plane.airframe()) * 3.6f;
    // Rounds to the nearest 5: a stall speed of 29 m/s with margin 1.2 gives 125.28 km/h, which
    // becomes 5 * 25 = 125.
    return 5 * static_cast<int>(std::lround(kmh / 5.0f));
}

void TakeOffHint::start() {
    if (!plane) return;
    groundHeight_ = plane->transform().position().y;
    if (readout) readout->text = "FULL THROTTLE, PULL AT " + std::to_string(takeOffKmh(*plane, margin)) + " km/h TO TAKE OFF";
}

void TakeOffHint::update() {
    // flown_ is never cleared here, so landing again does not bring the hint back.
    if (plane && plane->transform().position().y > groundHeight_ + airborne) flown_ = true;
    const bool shown = plane && !flown_ && hud::playUnderWay(scene());
    if (panel && panel->activeSelf() != shown) panel->setActive(shown);
}

} // namespace desktop
