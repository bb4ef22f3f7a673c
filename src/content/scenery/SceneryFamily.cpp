#include "content/Families.hpp"
#include "content/scenery/Countryside.hpp"
#include "content/scenery/Palette.hpp"

namespace content {

void addSceneryImages(Makers<Image>& out) {
    out.emplace_back("scenery/palette", scenery::paletteImage);
}

void addSceneryGenerators(Catalog& catalog) {
    catalog.addScenery("countryside", scenery::countryside);
}

} // namespace content
