#pragma once

#include "engine/assets/Clip.hpp"
#include "engine/assets/Image.hpp"
#include "engine/assets/Material.hpp"
#include "engine/assets/Mesh.hpp"
#include "engine/assets/Scenery.hpp"
#include "engine/assets/Sound.hpp"

#include <atomic>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace engine::assets {

// Makers of named entries: each is called the first time its name is asked for.
template <class T> using Makers = std::vector<std::pair<std::string, std::function<T()>>>;
// A family of entries (the game's pad pictures, its music, ...) adds its makers to the list.
template <class T> using Family = void (*)(Makers<T>& out);

// Named sprites, GUI textures, sounds, animation clips and models, made by code: nothing is read from disk.
// Sprites and GUI textures share one namespace of image names. The engine owns one catalog, empty until the
// game adds its families at start-up; an entry is made the first time it is asked for (a few milliseconds
// each), so a program or test pays only for what it uses. Lookups are safe from any thread; adding is not,
// and is done before the first lookup.
class Catalog {
  public:
    Catalog() = default;
    Catalog(const Catalog&) = delete;
    Catalog& operator=(const Catalog&) = delete;

    // Throws std::logic_error naming the entry when a name of that kind is taken already.
    void add(Makers<Image> makers);
    void add(Makers<Sound> makers);
    void add(Makers<Clip> makers);
    void add(Makers<Mesh> makers);
    template <class T> void add(Family<T> family) {
        Makers<T> makers;
        family(makers);
        add(std::move(makers));
    }

    const Image* image(std::string_view name) const; // nullptr if unknown
    const Sound* sound(std::string_view name) const; // nullptr if unknown
    const Clip* clip(std::string_view name) const;   // nullptr if unknown
    const Mesh* mesh(std::string_view name) const;   // nullptr if unknown

    // Whether an entry exists, without making it: for checking scene files.
    bool hasImage(std::string_view name) const { return images_.find(name) != images_.end(); }
    bool hasSound(std::string_view name) const { return sounds_.find(name) != sounds_.end(); }
    bool hasClip(std::string_view name) const { return clips_.find(name) != clips_.end(); }
    bool hasMesh(std::string_view name) const { return meshes_.find(name) != meshes_.end(); }

    std::vector<std::string> imageNames() const; // sorted
    std::vector<std::string> soundNames() const; // sorted
    std::vector<std::string> clipNames() const;  // sorted
    std::vector<std::string> meshNames() const;  // sorted

    // Generators of scenery, named by scenes with their parameters. Throws std::logic_error naming a
    // generator whose name is taken.
    void addScenery(std::string name, SceneryGenerator generator);
    bool hasScenery(std::string_view name) const { return sceneryGenerators_.find(name) != sceneryGenerators_.end(); }
    // The land `name` makes for `request`, built the first time it is asked for and kept for the run,
    // so every later load of the scene finds it ready; nullptr for an unknown generator.
    const std::vector<SceneryTile>* scenery(std::string_view name, const SceneryRequest& request) const;

    // The scenes' materials, which models' parts and mesh renderers name. Set at start-up
    // from the scene data, before the first lookup; empty until then.
    void setMaterials(MaterialTable materials) { materials_ = std::move(materials); }
    const MaterialTable& materials() const { return materials_; }

  private:
    template <class T> class Entry {
      public:
        explicit Entry(std::function<T()> make) : make_(std::move(make)) {}
        const T& get() const {
            // Made once; every later look-up (each frame's, for what is drawn) reads one flag.
            if (!made_.load(std::memory_order_acquire)) {
                std::call_once(once_, [this] { value_.emplace(make_()); });
                made_.store(true, std::memory_order_release);
            }
            return *value_;
        }

      private:
        std::function<T()> make_;
        mutable std::once_flag once_;
        mutable std::atomic<bool> made_{false};
        mutable std::optional<T> value_;
    };
    // Hashed: the frame build looks up every drawn model by name each frame.
    struct NameHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view name) const { return std::hash<std::string_view>()(name); }
    };
    template <class T> using Entries = std::unordered_map<std::string, Entry<T>, NameHash, std::equal_to<>>;

    Entries<Image> images_;
    Entries<Sound> sounds_;
    Entries<Clip> clips_;
    Entries<Mesh> meshes_;
    MaterialTable materials_;
    std::map<std::string, SceneryGenerator, std::less<>> sceneryGenerators_;
    mutable std::mutex sceneryLock_;
    mutable std::map<std::pair<std::string, SceneryRequest>, std::vector<SceneryTile>, std::less<>> scenery_;
};

} // namespace engine::assets
