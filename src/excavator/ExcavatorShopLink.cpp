#include "excavator/ExcavatorShopLink.hpp"

#include "engine/core/Engine.hpp"

namespace game {

void ExcavatorShopLink::describe(engine::Schema<ExcavatorShopLink>& s) {
    s.classOperation("Open", &ExcavatorShopLink::Open);
}

void ExcavatorShopLink::Open(engine::Engine& engine) {
    engine.requestSceneLoad(kShopScene);
}

} // namespace game
