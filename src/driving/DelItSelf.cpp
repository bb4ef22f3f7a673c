#include "driving/DelItSelf.hpp"

#include "engine/core/Transform.hpp"

namespace game {

void DelItSelf::describe(engine::Schema<DelItSelf>&) {}

// A fixed step per frame, so it rises faster at a higher frame rate.
void DelItSelf::update() {
    transform().setLocalPosition(transform().localPosition() + engine::Vec3(0.0f, 0.1f, 0.0f));
}

} // namespace game
