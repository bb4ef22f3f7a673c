#pragma once

#include "engine/assets/Clip.hpp"
#include "engine/assets/Image.hpp"
#include "engine/assets/Mesh.hpp"
#include "engine/assets/Sound.hpp"

#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine::assets {

// The game's sprites, GUI textures, sounds, animation clips and models, all made by code: nothing is read
// from disk. Sprites and GUI textures share one namespace of image names. Every name is known from the start;
// an entry is made the first time it is asked for (a few milliseconds each), so a program or test pays only
// for what it uses. Lookups are safe from any thread.
class Catalog {
  public:
    // The catalog the game runs on.
    static const Catalog& builtIn();
    // A separate catalog of the same entries, made afresh: for comparing one making with another.
    static Catalog make();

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

  private:
    template <class T> class Entry {
      public:
        explicit Entry(std::function<T()> make) : make_(std::move(make)) {}
        const T& get() const {
            std::call_once(once_, [this] { value_.emplace(make_()); });
            return *value_;
        }

      private:
        std::function<T()> make_;
        mutable std::once_flag once_;
        mutable std::optional<T> value_;
    };
    template <class T> using Entries = std::map<std::string, Entry<T>, std::less<>>;

    Catalog();

    Entries<Image> images_;
    Entries<Sound> sounds_;
    Entries<Clip> clips_;
    Entries<Mesh> meshes_;
};

} // namespace engine::assets
