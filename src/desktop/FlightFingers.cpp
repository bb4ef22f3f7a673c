/*
 * Turns throttle and stick input into held finger positions over the plane's on-screen controls.
 * The first live flight controller is used, and a control that is missing or hidden gets no
 * finger. The two flags remember whether a finger was down in the previous update, so a new touch
 * starts from the plane's present throttle or attitude instead of a stale position.
 */
#include "desktop/FlightFingers.hpp"

#include "desktop/SceneComponents.hpp"
#include "engine/components/ImageWidget.hpp"
#include "engine/toolkits/FlightController.hpp"

#include <algorithm>

namespace desktop {
namespace {

constexpr const char* kLeverFinger = "flight-throttle";
constexpr const char* kStickFinger = "flight-stick";
constexpr float kInside = 0.5f; // pixels: a finger that goes down on an edge is kept inside

const engine::ImageWidget* usable(const engine::GameObject* o) {
    const engine::ImageWidget* w = o ? o->getComponent<engine::ImageWidget>() : nullptr;
    return w && w->isActiveAndEnabled() && w->on ? w : nullptr;
}

// A point of `area`, kept inside it for a finger's first frame (the grip only takes one that lands inside).
engine::Vec2 inside(const engine::Rect& area, engine::Vec2 p) {
    // The far edges are pulled in by half a pixel, while the near ones count as inside: an area
    // from 100 to 300 allows 100 to 299.5.
    return {std::clamp(p.x, area.x, area.x + area.width - kInside),
            std::clamp(p.y, area.y, area.y + area.height - kInside)};
}

// The min and max stop the value at the target, so a large step cannot overshoot it.
float approach(float value, float target, float step) {
    return value < target ? std::min(value + step, target) : std::max(value - step, target);
}

} // namespace

void FlightFingers::update(engine::Scene& scene, float throttle, engine::Vec2 stick, bool glide, float dt,
                           PadFingers& fingers) {
    const std::vector<engine::FlightController*> planes = liveComponentsOf<engine::FlightController>(scene);
    engine::FlightController* plane = planes.empty() ? nullptr : planes.front();
    const engine::ImageWidget* lever = plane ? usable(plane->throttleLever) : nullptr;
    const engine::ImageWidget* pad = plane ? usable(plane->stick) : nullptr;

    const bool moveLever = lever && throttle != 0.0f;
    if (moveLever) {
        const engine::Rect area = lever->screenRect();
        const bool first = !onLever_;
        if (first) lever_ = plane->throttle;
        lever_ = std::clamp(lever_ + throttle * plane->throttleRate * dt, 0.0f, 1.0f);
        const engine::Vec2 at(area.x + area.width * 0.5f, area.y + lever_ * area.height);
        fingers.hold(kLeverFinger, first ? inside(area, at) : at);
    }
    onLever_ = moveLever;

    const bool pushStick = pad && stick != engine::Vec2(0.0f);
    if (pushStick) {
        const engine::Rect area = pad->screenRect();
        const bool first = !onStick_;
        // Pitch is negated because the stick's positive y means nose down.
        if (first) stick_ = {plane->roll, -plane->pitch};
        // At a rate of 3 per second and a dt of 0.1 the stick moves by 0.3, so centre to full
        // travel takes a third of a second.
        stick_ = glide ? engine::Vec2(approach(stick_.x, stick.x, kStickRate * dt),
                                      approach(stick_.y, stick.y, kStickRate * dt))
                       : stick;
        const engine::Vec2 centre(area.x + area.width * 0.5f, area.y + area.height * 0.5f);
        // Travel of -1..1 spans the picture from its centre: with x 100 and width 200, a stick x
        // of 0.5 gives 250.
        const engine::Vec2 at = centre + stick_ * engine::Vec2(area.width * 0.5f, area.height * 0.5f);
        fingers.hold(kStickFinger, first ? inside(area, at) : at);
    }
    onStick_ = pushStick;
}

} // namespace desktop
