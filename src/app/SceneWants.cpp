/*
 * Gathers the asset names a scene or a material table refers to, so that they can be made ahead of
 * use. Both functions fill a fresh list through one helper, which keeps the order of first sight.
 */
#include "app/SceneWants.hpp"

#include "engine/components/AudioSource.hpp"
#include "engine/components/MeshRenderer.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/Scene.hpp"

#include <algorithm>

namespace app {
namespace {

// Empty names are dropped here, so callers pass on unset clips, models and textures unchecked.
void addOnce(std::vector<std::string>& names, const std::string& name) {
    if (!name.empty() && std::find(names.begin(), names.end(), name) == names.end()) names.push_back(name);
}

} // namespace

engine::assets::MakeAhead::Wanted sceneWants(engine::Scene& scene) {
    const engine::assets::MaterialTable& materials = scene.engine().assets().materials();
    engine::assets::MakeAhead::Wanted wanted;
    for (const engine::AudioSource* source : scene.components<engine::AudioSource>())
        addOnce(wanted.sounds, source->clip.name);
    for (const engine::MeshRenderer* mesh : scene.components<engine::MeshRenderer>()) {
        addOnce(wanted.meshes, mesh->model.name);
        // The table is asked first, so an unknown material adds no texture while its model stays
        // wanted.
        if (materials.has(mesh->material.name))
            addOnce(wanted.textures, materials.at(materials.indexOf(mesh->material.name)).texture);
    }
    return wanted;
}

engine::assets::MakeAhead::Wanted materialTextures(const engine::assets::Catalog& catalog) {
    engine::assets::MakeAhead::Wanted wanted;
    for (const engine::assets::Material& material : catalog.materials().all())
        addOnce(wanted.textures, material.texture);
    return wanted;
}

} // namespace app
