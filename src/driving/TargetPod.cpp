/*
 * Turns the node to face arrowTarget's current position on each update; a null arrowTarget leaves
 * the rotation alone.
 */
#include "driving/TargetPod.hpp"

#include "engine/core/GameObject.hpp"

namespace game {

void TargetPod::describe(engine::Schema<TargetPod>& s) {
    s.field("arrowTarget", &TargetPod::arrowTarget);
}

void TargetPod::update() {
    if (arrowTarget) transform().lookAt(arrowTarget->transform().position());
}

} // namespace game
