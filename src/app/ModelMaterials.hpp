#pragma once

#include "engine/assets/Catalog.hpp"

#include <string>
#include <vector>

namespace app {

// One line for each model part whose material the catalog's table lacks: such a part
// would be drawn plain white, so the scene check reports it.
std::vector<std::string> partsWithoutMaterial(const engine::assets::Catalog& catalog);

} // namespace app
