#pragma once

#include "engine/assets/MakeAhead.hpp"

namespace engine {
class Scene;
}

namespace app {

// What the scene's first frames ask the catalog for, each once, in scene order: the clips of its
// audio sources, the models of its mesh renderers and the textures of their materials.
engine::assets::MakeAhead::Wanted sceneWants(engine::Scene& scene);
// The texture of every material of the catalog's table, in the table's order.
engine::assets::MakeAhead::Wanted materialTextures(const engine::assets::Catalog& catalog);

} // namespace app
