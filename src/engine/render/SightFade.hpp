#pragma once

#include "engine/render/FrameScene.hpp"

#include <glm/common.hpp>

namespace engine::render {

// A sphere round a drawn mesh's box: xyz its centre (world), w no less than the square of its radius.
// What settles cheaply that a mesh stands nowhere near a sight line; kept while the mesh stands still.
glm::vec4 roughSightSphere(const MeshDraw& draw);
// The box round a sight line, worked out once for all the meshes tested against it.
struct SightBox {
    SightBox(glm::vec3 from, glm::vec3 to) : low(glm::min(from, to)), high(glm::max(from, to)) {}
    glm::vec3 low;
    glm::vec3 high;
};
// False when the line stays outside the sphere; true leaves it to the full test.
bool nearSightLine(const glm::vec4& sphere, const SightBox& line);
bool nearSightLine(const glm::vec4& sphere, glm::vec3 from, glm::vec3 to);

// Whether a drawn mesh stands on the straight line between two world points: what would hide a
// followed player from the camera that follows him. One test serves every line of the frame.
class SightTest {
  public:
    explicit SightTest(const MeshDraw& draw);
    bool standsOnLine(glm::vec3 from, glm::vec3 to);

  private:
    const MeshDraw& draw_;
    glm::vec3 half_{0.0f};  // half the mesh's box, its own space
    glm::vec4 rough_{0.0f}; // roughSightSphere(draw_)
    bool inverted_ = false; // toLocal_ and flat_ are known
    bool flat_ = false;
    glm::mat4 toLocal_{1.0f};
};

} // namespace engine::render
