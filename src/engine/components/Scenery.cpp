/*
 * Asks the asset catalog once, on waking, for land that fits the component's parameters, and keeps
 * a pointer to the tiles it gets back. Number lists are checked first, and any failure is logged
 * and leaves the pointer null, which tiles() presents as an empty list.
 */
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
        .field("villages", &Scenery::villages)
        .field("farmsteads", &Scenery::farmsteads)
        .field("hazeStart", &Scenery::hazeStart)
        .field("hazeEnd", &Scenery::hazeEnd);
}

// The shared empty vector lets callers loop over the result without a null test.
const std::vector<assets::SceneryTile>& Scenery::tiles() const {
    static const std::vector<assets::SceneryTile> none;
    return tiles_ ? *tiles_ : none;
}

void Scenery::awake() {
    struct Numbers {
        const char* name;
        const std::vector<float>* list;
        std::size_t each;
        const char* word;
    };
    // Each list is flat, so its length must be a multiple of the group size: six numbers in roads
    // leave 2 over and stop the whole scenery, not just the roads. An empty list passes.
    for (const Numbers& n :
         {Numbers{"clearings", &clearings, 4, "four"}, Numbers{"roads", &roads, 4, "four"},
          Numbers{"villages", &villages, 3, "three"}, Numbers{"farmsteads", &farmsteads, 3, "three"}})
        if (n.list->size() % n.each != 0) {
            engine().log().write("Scenery on " + gameObject().path() + ": " + n.name + " take " + n.word +
                                 " numbers each, got " + std::to_string(n.list->size()) + "; none is drawn");
            return;
        }
    assets::SceneryRequest request{seed,      extent, hills,    {hole.x, hole.y, hole.z, hole.w},
                                   clearings, roads,  villages, farmsteads};
    tiles_ = engine().assets().scenery(generator.name, request);
    if (!tiles_)
        engine().log().write("Scenery on " + gameObject().path() + ": no generator named \"" +
                             generator.name + "\"");
}

} // namespace engine
