#pragma once

// The town's traffic car for the scenery that parks it along the back streets: the same body, its
// corners cut coarser, in the paint named.

#include "engine/assets/Mesh.hpp"

#include <string>

namespace content::models {

engine::assets::Mesh parkedCar(const std::string& paint);

} // namespace content::models
