#include "engine/components/FollowCamera.hpp"

#include "engine/core/Engine.hpp"

#include <cmath>

namespace engine {

void FollowCamera::describe(Schema<FollowCamera>& s) {
    s.field("view", &FollowCamera::view)
        .field("target", &FollowCamera::target)
        .field("distance", &FollowCamera::distance)
        .field("height", &FollowCamera::height)
        .field("lookHeight", &FollowCamera::lookHeight)
        .field("followRate", &FollowCamera::followRate);
}

Vec3 FollowCamera::wantedPosition() const {
    const Transform& t = target->transform();
    Vec3 heading = t.forward();
    heading.y = 0.0f;
    // Facing straight up or down has no heading: look along the world's forward.
    heading = glm::length(heading) > 1e-4f ? glm::normalize(heading) : kForward;
    return t.position() - heading * distance + kUp * height;
}

void FollowCamera::place(const Vec3& position) {
    const Vec3 look = target->transform().position() + kUp * lookHeight;
    view->transform().setPositionAndRotation(position, lookRotation(look - position));
}

void FollowCamera::start() {
    if (view && target) place(wantedPosition());
}

void FollowCamera::update() {
    if (!view || !target) return;
    const Vec3 wanted = wantedPosition();
    const float dt = engine().clock().deltaTime();
    // Closing a fixed share of the gap per second keeps the ease the same at any frame rate.
    const float blend = followRate > 0.0f ? 1.0f - std::exp(-followRate * dt) : 1.0f;
    place(glm::mix(view->transform().position(), wanted, blend));
}

} // namespace engine
