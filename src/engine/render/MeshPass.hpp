#pragma once

#include "engine/render/Atmosphere.hpp"
#include "engine/render/CameraPass.hpp"
#include "engine/render/GlProgram.hpp"
#include "engine/render/InstanceBatch.hpp"
#include "engine/render/ShadowFit.hpp"

#include <vector>

namespace engine::render {

// Draws the scene's meshes for one camera, lit by the sun (with its shadow map when
// there is one) and the sky, and hazed with distance. Each mesh lives on the GPU once
// and every draw of it becomes an instance, so a town of a few hundred primitives
// costs a handful of draw calls. Opaque instances go first, grouped by mesh; blended
// ones follow from far to near.
class MeshPass {
  public:
    explicit MeshPass(const GpuMeshes& meshes);

    // Picks, culls and uploads the camera's instances; then the opaque ones can be
    // drawn, the sky filled in behind them, and the blended ones drawn on top.
    void prepare(const CameraPass& pass);
    // `shadow` null: the sun reaches everywhere.
    void drawOpaque(const CameraPass& pass, const ShadowFit* shadow, GLuint shadowMap);
    void drawBlended(const CameraPass& pass, const ShadowFit* shadow, GLuint shadowMap);

  private:
    void useProgram(const CameraPass& pass, const ShadowFit* shadow, GLuint shadowMap);
    void drawRuns(bool blended);

    const GpuMeshes& meshes_;
    GlProgram program_;
    AtmosphereUniforms atmosphere_;
    GLint viewProjection_, shadowMatrix_, cameraPosition_, skyLight_, groundLight_, shadow_, shadowMap_;
    InstanceBatch batch_;
};

} // namespace engine::render
