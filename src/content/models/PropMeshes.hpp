#pragma once

// The town's street furniture and trees, for the catalog and for the scenery that lines the streets
// with them. Each stands on its origin and faces +z.

#include "engine/assets/Mesh.hpp"

namespace content::models {

engine::assets::Mesh broadleaf(); // a broadleaf tree about 5 m tall
engine::assets::Mesh conifer();
engine::assets::Mesh bush();
engine::assets::Mesh hedge();      // a metre long, 1 m high and deep, centred: laid by scale
engine::assets::Mesh streetLamp(); // 4.5 m tall, its lantern out over +z
engine::assets::Mesh bench();      // 1.8 m long, facing +z

} // namespace content::models
