/*
 * Calls play() on the object's AudioSource at each update, or does nothing without one.
 */
#include "driving/s.hpp"

#include "engine/components/AudioSource.hpp"
#include "engine/core/GameObject.hpp"

namespace game {

void s::describe(engine::Schema<s>&) {}

void s::update() {
    if (auto* source = gameObject().getComponent<engine::AudioSource>()) source->play();
}

} // namespace game
