#pragma once

// The textures the material table lays on the world, named "surface/...": ground,
// buildings, and the painted signs and liveries.

#include "content/Families.hpp"

namespace content {

void addGroundSurfaces(Makers<Image>& out);
void addBuildingSurfaces(Makers<Image>& out);
void addSignSurfaces(Makers<Image>& out);

} // namespace content
