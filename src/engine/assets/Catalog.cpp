/*
 * Stores makers by name and turns them into assets on demand. The add overloads pass their lists
 * to fill, and the typed lookups go through find, whose call to get() runs a maker at the first
 * request. Scenery takes a separate path: its results are cached per generator name and request,
 * under a mutex.
 */
#include "engine/assets/Catalog.hpp"

#include <algorithm>
#include <stdexcept>
#include <tuple>

namespace engine::assets {

namespace {

// Entries are built in place because their once_flag and atomic can be neither copied nor moved.
// When a duplicate name throws, the makers before it in the list stay added.
template <class T, class Entries> void fill(Entries& entries, Makers<T> makers, const char* kind) {
    for (auto& [name, make] : makers)
        if (!entries
                 .emplace(std::piecewise_construct, std::forward_as_tuple(name),
                          std::forward_as_tuple(std::move(make)))
                 .second)
            throw std::logic_error(std::string("two ") + kind + " entries of the asset catalog are named '" +
                                   name + "'");
}

template <class T, class Entries> const T* find(const Entries& entries, std::string_view name) {
    const auto found = entries.find(name);
    // The pointer stays good when more entries are added, since rehashing an unordered_map does
    // not move its elements.
    return found == entries.end() ? nullptr : &found->second.get();
}

template <class Entries> std::vector<std::string> names(const Entries& entries) {
    std::vector<std::string> out;
    out.reserve(entries.size());
    for (const auto& entry : entries)
        out.push_back(entry.first);
    // Hash order is arbitrary, so the names are sorted; no maker runs to list them.
    std::sort(out.begin(), out.end());
    return out;
}

} // namespace

void Catalog::add(Makers<Image> makers) {
    fill(images_, std::move(makers), "image");
}
void Catalog::add(Makers<Sound> makers) {
    fill(sounds_, std::move(makers), "sound");
}
void Catalog::add(Makers<Clip> makers) {
    fill(clips_, std::move(makers), "clip");
}
void Catalog::add(Makers<Mesh> makers) {
    fill(meshes_, std::move(makers), "mesh");
}

void Catalog::addScenery(std::string name, SceneryGenerator generator) {
    if (!sceneryGenerators_.emplace(name, std::move(generator)).second)
        throw std::logic_error("two scenery generators of the asset catalog are named '" + name + "'");
}

const std::vector<SceneryTile>* Catalog::scenery(std::string_view name, const SceneryRequest& request) const {
    // This search runs outside the lock, so generators must all be added before lookups begin.
    const auto generator = sceneryGenerators_.find(name);
    if (generator == sceneryGenerators_.end()) return nullptr;
    // Held while the generator runs, so two threads asking for the same land build it once;
    // requests for other scenery wait too.
    std::lock_guard lock(sceneryLock_);
    auto key = std::make_pair(std::string(name), request);
    auto made = scenery_.find(key);
    if (made == scenery_.end()) made = scenery_.emplace(std::move(key), generator->second(request)).first;
    // Map nodes do not move, so the pointer remains usable after the lock is released.
    return &made->second;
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
