/*
 * Steps the node toward Target by deltaTime units per update, so a 0.02 s frame moves it at most
 * 0.02 units.
 */
#include "driving/enem.hpp"

#include "engine/core/Engine.hpp"

namespace game {

void enem::describe(engine::Schema<enem>& s) {
    s.field("Target", &enem::Target);
}

void enem::update() {
    if (!Target) return;
    const float step = engine().clock().deltaTime();
    transform().setPosition(
        engine::moveTowards(transform().position(), Target->transform().position(), step));
}

} // namespace game
