#include "engine/assets/Catalog.hpp"

#include "engine/assets/Builtin.hpp"

#include <stdexcept>
#include <tuple>

namespace engine::assets {

namespace {

template <class T, class Entries> void fill(Entries& entries, Makers<T> makers, const char* kind) {
    for (auto& [name, make] : makers)
        if (!entries
                 .emplace(std::piecewise_construct, std::forward_as_tuple(name),
                          std::forward_as_tuple(std::move(make)))
                 .second)
            throw std::logic_error(std::string("two built-in ") + kind + " entries are named '" + name + "'");
}

template <class T, class Entries> const T* find(const Entries& entries, std::string_view name) {
    const auto found = entries.find(name);
    return found == entries.end() ? nullptr : &found->second.get();
}

template <class Entries> std::vector<std::string> names(const Entries& entries) {
    std::vector<std::string> out;
    out.reserve(entries.size());
    for (const auto& entry : entries)
        out.push_back(entry.first);
    return out;
}

} // namespace

Catalog::Catalog() {
    Makers<Image> images;
    addSteeringImage(images);
    addPadImages(images);
    addIconImages(images);
    addWidgetImages(images);
    addAdvertImages(images);
    fill(images_, std::move(images), "image");

    Makers<Sound> sounds;
    addEffectSounds(sounds);
    addMusic(sounds);
    fill(sounds_, std::move(sounds), "sound");

    Makers<Clip> clips;
    addHumanoidClips(clips);
    addHorseClips(clips);
    addExcavatorClips(clips);
    fill(clips_, std::move(clips), "clip");

    Makers<Mesh> meshes;
    addWheelMeshes(meshes);
    addCarMeshes(meshes);
    addVanMeshes(meshes);
    fill(meshes_, std::move(meshes), "mesh");
}

const Catalog& Catalog::builtIn() {
    static const Catalog catalog;
    return catalog;
}

Catalog Catalog::make() {
    return Catalog();
}

const Image* Catalog::image(std::string_view name) const {
    return find<Image>(images_, name);
}
const Sound* Catalog::sound(std::string_view name) const {
    return find<Sound>(sounds_, name);
}
const Clip* Catalog::clip(std::string_view name) const {
    return find<Clip>(clips_, name);
}
const Mesh* Catalog::mesh(std::string_view name) const {
    return find<Mesh>(meshes_, name);
}

std::vector<std::string> Catalog::imageNames() const {
    return names(images_);
}
std::vector<std::string> Catalog::soundNames() const {
    return names(sounds_);
}
std::vector<std::string> Catalog::clipNames() const {
    return names(clips_);
}
std::vector<std::string> Catalog::meshNames() const {
    return names(meshes_);
}

} // namespace engine::assets
