#pragma once

namespace engine::assets {
class Catalog;
}

namespace content {

// Adds every picture, sound, clip and model of the game to the catalog, each made on first use.
void addGameContent(engine::assets::Catalog& catalog);

} // namespace content
