/*
 * Fills the catalog from the content families, handing over each family's function for the catalog
 * to use; a new family joins the game's content by getting its own line here.
 */
#include "content/GameContent.hpp"

#include "content/Families.hpp"
#include "content/surfaces/Surfaces.hpp"

namespace content {

void addGameContent(Catalog& catalog) {
    catalog.add(addSteeringImage);
    catalog.add(addPadImages);
    catalog.add(addIconImages);
    catalog.add(addWidgetImages);
    catalog.add(addAdvertImages);
    catalog.add(addGroundSurfaces);
    catalog.add(addBuildingSurfaces);
    catalog.add(addSignSurfaces);
    catalog.add(addSceneryImages);

    catalog.add(addEffectSounds);
    catalog.add(addMusic);

    catalog.add(addHumanoidClips);
    catalog.add(addHorseClips);
    catalog.add(addExcavatorClips);

    catalog.add(addWheelMeshes);
    catalog.add(addCarMeshes);
    catalog.add(addVanMeshes);
    catalog.add(addPersonMeshes);
    catalog.add(addHorseMeshes);
    catalog.add(addExcavatorMeshes);
    catalog.add(addTruckMeshes);
    catalog.add(addPlaneMeshes);
    catalog.add(addPropMeshes);

    // Called directly because it takes the catalog itself, not a list of makers to append to.
    addSceneryGenerators(catalog);
}

} // namespace content
