#include "pizza/CharterScript.hpp"

#include "engine/core/Engine.hpp"

#include <glm/geometric.hpp>

namespace game {

namespace {
// Within this distance of a marker the follower turns to the next one.
constexpr float kReachedDistance = 0.1f;
} // namespace

void CharterScript::describe(engine::Schema<CharterScript>& s) {
    s.field("speed", &CharterScript::speed)
        .field("Targets", &CharterScript::Targets)
        .field("pathsGiven", &CharterScript::pathsGiven)
        .field("isComplete", &CharterScript::isComplete)
        .field("counter", &CharterScript::counter)
        .field("isCollideWithPoliceCar", &CharterScript::isCollideWithPoliceCar);
}

void CharterScript::start() {
    Targets.clear();
    if (pathsGiven) {
        const engine::Transform& route = pathsGiven->transform();
        for (std::size_t i = 0; i < route.childCount(); ++i) Targets.push_back(&route.child(i)->gameObject());
    }
    counter = 0;
}

void CharterScript::update() {
    if (isCollideWithPoliceCar) return;
    // A route without markers leaves nothing to follow.
    if (counter < 0 || counter >= static_cast<int>(Targets.size())) return;
    engine::GameObject* target = Targets[static_cast<std::size_t>(counter)];
    if (!target) return;

    engine::Transform& t = transform();
    const engine::Vec3 marker = target->transform().position();
    const engine::Vec3 moved = engine::moveTowards(t.position(), marker, speed * engine().clock().deltaTime());
    t.setPosition(moved);
    // Face the marker level; straight above or below it, keep the old facing.
    const engine::Vec3 ahead{marker.x - moved.x, 0.0f, marker.z - moved.z};
    if (glm::length(ahead) > 1e-6f) t.setRotation(engine::lookRotation(ahead));

    const float d = glm::distance(marker, moved);
    if (d < kReachedDistance && !isComplete) {
        if (counter == static_cast<int>(Targets.size()) - 1) isComplete = true;
        else ++counter;
    } else if (isComplete && d < kReachedDistance) {
        isComplete = false;
        counter = 0;
    }
}

} // namespace game
