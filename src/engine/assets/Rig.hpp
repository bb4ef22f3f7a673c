#pragma once

#include <glm/vec3.hpp>
#include <string_view>

namespace engine::assets::rig {

// One joint of a rig that clips are built on (see ClipBuilder): the rig is a table of these, parents first.
struct Joint {
    std::string_view path; // child path from the animated object
    glm::vec3 position;    // local position at rest, metres
    glm::vec3 rotation;    // local Euler rotation at rest, degrees
    glm::vec3 centre;      // where the limb's primitive sits in the joint's frame, metres
    glm::vec3 size;        // the limb primitive's extents (a box, or a capsule along y), metres
};

} // namespace engine::assets::rig
