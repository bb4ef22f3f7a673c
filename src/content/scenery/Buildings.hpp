#pragma once

#include "content/scenery/MeshWriter.hpp"

namespace content::scenery {

// A house of `size` (width along its own x, depth along z, wall height) standing on `base` (its
// centre at the ground), turned `yaw` radians, under a pitched roof with its ridge along x.
void gableHouse(MeshWriter& out, glm::vec3 base, float yaw, glm::vec3 size, Shade walls, Shade roof);
// Which faces of a block carry rows of windows: its front (the -z face) or its front and back.
enum class Windows { None, Front, FrontAndBack };
// A flat-roofed block, its floors marked by rows of windows.
void block(MeshWriter& out, glm::vec3 base, float yaw, glm::vec3 size, Shade walls, Windows windows);
// The windows and door on the front (the -z face) of a house of `size` standing on `base`, turned
// `yaw`, its floor `floor` metres over `base`: a door in the middle, a window either side and a row
// of `upper` windows above.
void houseFront(MeshWriter& out, glm::vec3 base, float yaw, glm::vec3 size, float floor, int upper);
// A square tower `width` across and `height` tall under a spire `spire` metres high.
void tower(MeshWriter& out, glm::vec3 base, float yaw, float width, float height, float spire, Shade walls,
           Shade roof);
// A tree as a faceted crown on the ground at `base`, `height` metres tall.
void treeCrown(MeshWriter& out, glm::vec3 base, float height, float radius, Shade leaves);

} // namespace content::scenery
