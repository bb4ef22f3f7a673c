#include "engine/components/Scenery.hpp"

#include "engine/assets/Catalog.hpp"
#include "engine/core/Engine.hpp"
#include "engine/platform/Log.hpp"

namespace engine {

void Scenery::describe(Schema<Scenery>& s) {
    s.field("generator", &Scenery::generator)
        .field("seed", &Scenery::seed)
        .field("extent", &Scenery::extent)
        .field("hills", &Scenery::hills)
        .field("hole", &Scenery::hole)
        .field("clearings", &Scenery::clearings)
        .field("roads", &Scenery::roads)
        .field("hazeStart", &Scenery::hazeStart)
        .field("hazeEnd", &Scenery::hazeEnd);
}

const std::vector<assets::SceneryTile>& Scenery::tiles() const {
    static const std::vector<assets::SceneryTile> none;
    return tiles_ ? *tiles_ : none;
}

void Scenery::awake() {
    for (const auto& [name, list] : {std::pair{"clearings", &clearings}, std::pair{"roads", &roads}})
        if (list->size() % 4 != 0) {
            engine().log().write("Scenery on " + gameObject().path() + ": " + name +
                                 " take four numbers each, got " + std::to_string(list->size()) +
                                 "; none is drawn");
            return;
        }
    assets::SceneryRequest request{seed, extent, hills, {hole.x, hole.y, hole.z, hole.w}, clearings, roads};
    tiles_ = engine().assets().scenery(generator.name, request);
    if (!tiles_)
        engine().log().write("Scenery on " + gameObject().path() + ": no generator named \"" +
                             generator.name + "\"");
}

} // namespace engine
