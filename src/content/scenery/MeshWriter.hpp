#pragma once

#include "content/scenery/Palette.hpp"
#include "engine/assets/Mesh.hpp"

#include <string>

namespace content::scenery {

// Writes one mesh of a single part, coloured vertex by vertex from the palette: the whole of a
// tile of land in one draw.
class MeshWriter {
  public:
    explicit MeshWriter(std::string material) : material_(std::move(material)) {}

    // A vertex at `position` (metres) with its unit `normal`, `light` the ambient that reaches it (0..1).
    std::uint32_t vertex(glm::vec3 position, glm::vec3 normal, Shade shade, float light = 1.0f);
    void triangle(std::uint32_t a, std::uint32_t b, std::uint32_t c);
    // Two triangles a-b-c and a-c-d, wound so that they face along `outward`.
    void quad(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d, glm::vec3 outward);
    // A flat face a-b-c-d in one shade, its normal worked out from the corners and facing `outward`;
    // `lightLow` and `lightHigh` the ambient at its lowest and highest corners.
    void face(glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec3 d, glm::vec3 outward, Shade shade,
              float lightLow = 1.0f, float lightHigh = 1.0f);

    std::size_t triangleCount() const { return mesh_.indices.size() / 3; }
    // The mesh with its one part and its bounds; the writer is empty afterwards.
    engine::assets::Mesh finish();

  private:
    std::string material_;
    engine::assets::Mesh mesh_;
};

} // namespace content::scenery
