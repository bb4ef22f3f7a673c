#include "driving/cuberotatecamera.hpp"

#include "engine/core/Transform.hpp"

namespace game {

void cuberotatecamera::describe(engine::Schema<cuberotatecamera>&) {}

// A fixed step per frame, so the turntable's speed follows the frame rate.
void cuberotatecamera::update() {
    transform().rotate(engine::kUp, 0.8f);
}

} // namespace game
