#pragma once

#include "engine/render/Atmosphere.hpp"
#include "engine/render/CameraPass.hpp"
#include "engine/render/GlProgram.hpp"
#include "engine/render/InstanceBatch.hpp"
#include "engine/render/ShadowFit.hpp"

#include <array>
#include <memory>
#include <vector>

namespace engine::assets {
class MaterialTable;
struct Material;
} // namespace engine::assets

namespace engine::render {

class MaterialTextures;

// Draws the scene's meshes for one camera in their materials, lit by the sun (with its
// shadow map when there is one) and the sky, and hazed with distance. Each mesh lives on the GPU once
// and every draw of it becomes an instance, so a town of a few hundred primitives
// costs a handful of draw calls. Opaque instances go first, grouped by mesh; blended
// ones follow from far to near.
class MeshPass {
  public:
    MeshPass(GpuMeshes& meshes, MaterialTextures& textures);

    // Picks, culls and uploads the camera's instances; then the opaque ones can be
    // drawn, the sky filled in behind them, and the blended ones drawn on top.
    void prepare(const CameraPass& pass);
    // `shadow` null: the sun reaches everywhere.
    void drawOpaque(const CameraPass& pass, const ShadowFit* shadow, GLuint shadowMap);
    void drawBlended(const CameraPass& pass, const ShadowFit* shadow, GLuint shadowMap);

  private:
    struct Pick {
        const MeshDraw* draw;
        const GpuMesh* mesh;
        std::uint16_t material;
        glm::vec4 colour;
        glm::mat3 normal;
        bool mirrored;
        float depth;
    };
    // The shader compiled with only what a material needs: its texture, its glint, the
    // sun's shadow map.
    struct Variant {
        static constexpr int kCount = 8; // every set of the three features
        explicit Variant(int features);
        GlProgram program;
        AtmosphereUniforms atmosphere;
        GLint viewProjection, shadowMatrix, cameraPosition, skyLight, groundLight, shadow, shadowMap;
        GLint texture, surface, emissive, mapping;
    };
    Variant& variant(int features);
    void useVariant(Variant& v, const CameraPass& pass, const ShadowFit* shadow, GLuint shadowMap);
    void useMaterial(const Variant& v, const assets::Material& material);
    void drawRuns(const CameraPass& pass, const ShadowFit* shadow, GLuint shadowMap, bool blended);

    GpuMeshes& meshes_;
    MaterialTextures& textures_;
    std::array<std::unique_ptr<Variant>, Variant::kCount> variants_; // compiled when first drawn
    InstanceBatch batch_;
    std::vector<Pick> opaque_, blended_; // kept between frames so a frame allocates nothing new
};

} // namespace engine::render
