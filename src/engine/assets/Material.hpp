#pragma once

#include <cstdint>
#include <functional>
#include <glm/glm.hpp>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace engine::assets {

// How a material's texture is laid on a surface. The renderer counts on this order.
enum class TextureMapping {
    Uv,     // the mesh's own coordinates (models); primitives have none and show the texture's corner
    Metres, // laid in the world, `tile` metres a repeat, upright on walls with rows starting at the ground:
            // ground, walls and roofs that stand still
    Along,  // stretched once across a face's short side and repeated every `tile.y` metres along its long
            // side: roads, kerbs and rails made of one primitive
    Fit,    // stretched once over each face, upright: doors, windows, signs
};

// One entry of the material table.
struct Material {
    std::string name;
    glm::vec4 color{1.0f};        // RGBA 0..1, multiplied with the texture
    std::string texture;          // a texture of the asset catalog; empty: plain colour
    TextureMapping mapping = TextureMapping::Uv;
    glm::vec2 tile{1.0f};         // metres one repeat of the texture covers, across and up (or along)
    float roughness = 0.7f;       // 0 polished, a sharp bright glint .. 1 matt, none
    glm::vec3 emissive{0.0f};     // light of its own (RGB), added unlit: lamps, lit windows
    bool tinted = false;          // the mesh renderer's colour multiplies it
};

class MaterialError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// The scenes' materials by name. Index 0 is the plain material every primitive without
// one is drawn in: white, tinted by the renderer's colour.
class MaterialTable {
  public:
    static constexpr const char* kFileName = "materials.json";
    using TextureCheck = std::function<bool(const std::string& name)>;

    MaterialTable();
    // {"asphalt": {"color": [1, 1, 1], "texture": "asphalt", "mapping": "along", "tile": [8, 8]}, ...}
    // Throws MaterialError naming `file`, the entry and what is wrong with it; unknown keys are errors too.
    static MaterialTable parse(std::string_view text, const std::string& file, const TextureCheck& textureExists);

    // 0 when there is no such material (and for the empty name).
    std::uint16_t indexOf(std::string_view name) const;
    bool has(std::string_view name) const { return byName_.find(name) != byName_.end(); }
    const Material& at(std::uint16_t index) const { return materials_.at(index); }
    std::size_t size() const { return materials_.size(); }
    const std::vector<Material>& all() const { return materials_; }

  private:
    std::vector<Material> materials_;
    std::map<std::string, std::uint16_t, std::less<>> byName_;
};

} // namespace engine::assets
