#pragma once

#include "engine/assets/Mesh.hpp"
#include "engine/assets/modelling/Occlusion.hpp"
#include "engine/assets/modelling/Piece.hpp"

#include <vector>

namespace engine::assets::modelling {

// Gathers pieces into one mesh: normals from each piece's crease angle, vertices shared where they
// agree, one part per material in the order materials first appear, occlusion baked over the whole.
class Model {
  public:
    Model& add(const Piece& piece);
    // The piece and its reflection across `axis`: the left and right of a symmetric model.
    Model& addMirrored(const Piece& piece, int axis = 0);

    Mesh build(const OcclusionSettings& occlusion = {}) const;

  private:
    std::vector<Piece> pieces_;
};

} // namespace engine::assets::modelling
