#pragma once

#include "engine/render/FrameScene.hpp"

namespace engine::render {

// Whether a drawn mesh stands on the straight line between two world points: what would hide a
// followed player from the camera that follows him. One test serves every line of the frame.
class SightTest {
  public:
    explicit SightTest(const MeshDraw& draw);
    bool standsOnLine(glm::vec3 from, glm::vec3 to);

  private:
    const MeshDraw& draw_;
    glm::vec3 half_{0.0f};     // half the mesh's box, its own space
    glm::vec3 centre_{0.0f};   // of the box, world space
    float roughReach2_ = 0.0f; // no less than the square of the radius of a sphere round the box
    bool inverted_ = false;  // toLocal_ and flat_ are known
    bool flat_ = false;
    glm::mat4 toLocal_{1.0f};
};

} // namespace engine::render
