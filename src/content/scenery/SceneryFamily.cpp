/*
 * Registers the palette picture and the four scenery generators under their string names. The
 * makers are passed as functions, not called here, and each generator takes a scenery request and
 * returns its tiles.
 */
#include "content/Families.hpp"
#include "content/scenery/Countryside.hpp"
#include "content/scenery/Palette.hpp"
#include "content/scenery/ParkedCars.hpp"
#include "content/scenery/Streets.hpp"
#include "content/scenery/TownRing.hpp"

namespace content {

void addSceneryImages(Makers<Image>& out) {
    out.emplace_back("scenery/palette", scenery::paletteImage);
}

void addSceneryGenerators(Catalog& catalog) {
    catalog.addScenery("countryside", scenery::countryside);
    catalog.addScenery("town", scenery::townRing);
    catalog.addScenery("streets", scenery::streets);
    catalog.addScenery("parked", scenery::parkedCars);
}

} // namespace content
