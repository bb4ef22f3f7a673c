#pragma once

#include "engine/assets/Clip.h"
#include "engine/assets/Image.h"
#include "engine/assets/Sound.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace engine::assets {

// The game's sprites, GUI textures, sounds and animation clips, all made by code: nothing is read from disk.
// Sprites and GUI textures share one namespace of image names.
class Catalog {
public:
    // The catalog the game runs on, generated on first use; safe to call from any thread.
    static const Catalog& builtIn();
    // A freshly generated copy, for comparing one generation with another.
    static Catalog generate();

    const Image* image(std::string_view name) const;  // nullptr if unknown
    const Sound* sound(std::string_view name) const;  // nullptr if unknown
    const Clip* clip(std::string_view name) const;    // nullptr if unknown

    std::vector<std::string> imageNames() const;  // sorted
    std::vector<std::string> soundNames() const;  // sorted
    std::vector<std::string> clipNames() const;   // sorted

    bool operator==(const Catalog&) const = default;

private:
    Catalog() = default;

    std::map<std::string, Image, std::less<>> images_;
    std::map<std::string, Sound, std::less<>> sounds_;
    std::map<std::string, Clip, std::less<>> clips_;
};

}  // namespace engine::assets
