/*
 * Walks the catalog's meshes part by part and turns each material name the table lacks into a line
 * of text.
 */
#include "app/ModelMaterials.hpp"

namespace app {

std::vector<std::string> partsWithoutMaterial(const engine::assets::Catalog& catalog) {
    const engine::assets::MaterialTable& materials = catalog.materials();
    std::vector<std::string> lines;
    for (const std::string& name : catalog.meshNames()) {
        const engine::assets::Mesh* mesh = catalog.mesh(name);
        // Parts are checked one by one, so a name missing from two parts of a model gives two
        // lines.
        for (const engine::assets::MeshPart& part : mesh->parts)
            if (!materials.has(part.material))
                lines.push_back("model \"" + name + "\": no material named \"" + part.material +
                                "\" in the material table");
    }
    return lines;
}

} // namespace app
