/*
 * Copies the target's x and z each update: a node at height 5 following (2, 0, 7) lands on (2, 5,
 * 7).
 */
#include "driving/targetflow.hpp"

#include "engine/core/GameObject.hpp"

namespace game {

void targetflow::describe(engine::Schema<targetflow>& s) {
    s.field("target", &targetflow::target);
}

void targetflow::update() {
    if (!target) return;
    const engine::Vec3 to = target->transform().position();
    transform().setPosition({to.x, transform().position().y, to.z});
}

} // namespace game
