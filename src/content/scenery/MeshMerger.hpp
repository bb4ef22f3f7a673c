#pragma once

#include "engine/assets/Mesh.hpp"

#include <map>
#include <string>

namespace content::scenery {

// Gathers copies of models, each set down at its own place and heading, into one mesh with one part
// per material: a street's worth of lamps and benches in a handful of draws.
class MeshMerger {
  public:
    // A copy of `mesh` standing at `at` (metres), turned `yaw` radians about the vertical.
    void add(const engine::assets::Mesh& mesh, glm::vec3 at, float yaw);

    bool empty() const { return runs_.empty(); }
    // The merged mesh with its bounds; the merger is empty afterwards.
    engine::assets::Mesh finish();

  private:
    struct Run {
        std::vector<engine::assets::MeshVertex> vertices;
        std::vector<std::uint32_t> indices;
    };
    std::map<std::string, Run> runs_; // by material
};

} // namespace content::scenery
