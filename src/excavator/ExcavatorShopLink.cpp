/*
 * Offers two class-wide operations that need no instance and request a scene by fixed index: Open
 * asks for 1, Close for 0.
 */
#include "excavator/ExcavatorShopLink.hpp"

#include "engine/core/Engine.hpp"

namespace game {

void ExcavatorShopLink::describe(engine::Schema<ExcavatorShopLink>& s) {
    s.classOperation("Open", &ExcavatorShopLink::Open).classOperation("Close", &ExcavatorShopLink::Close);
}

void ExcavatorShopLink::Open(engine::Engine& engine) {
    engine.requestSceneLoad(kShopScene);
}

void ExcavatorShopLink::Close(engine::Engine& engine) {
    engine.requestSceneLoad(kMenuScene);
}

} // namespace game
