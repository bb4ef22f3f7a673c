#include "engine/assets/Catalog.h"

#include "engine/assets/Builtin.h"

#include <future>

namespace engine::assets {

namespace {

template <class T> const T* find(const Named<T>& entries, std::string_view name) {
    const auto found = entries.find(name);
    return found == entries.end() ? nullptr : &found->second;
}

template <class T> std::vector<std::string> names(const Named<T>& entries) {
    std::vector<std::string> out;
    out.reserve(entries.size());
    for (const auto& entry : entries) out.push_back(entry.first);
    return out;
}

Named<Image> makeImages() {
    Named<Image> images;
    addSteeringImage(images);
    addPadImages(images);
    addIconImages(images);
    addWidgetImages(images);
    addAdvertImages(images);
    return images;
}

Named<Sound> makeSounds() {
    Named<Sound> sounds;
    addEffectSounds(sounds);
    addMusic(sounds);
    return sounds;
}

}  // namespace

const Catalog& Catalog::builtIn() {
    static const Catalog catalog = generate();
    return catalog;
}

Catalog Catalog::generate() {
    // Pictures and sounds are independent and each takes a while: make them side by side.
    auto images = std::async(std::launch::async, makeImages);
    auto sounds = std::async(std::launch::async, makeSounds);
    Catalog catalog;
    addHumanoidClips(catalog.clips_);
    addHorseClips(catalog.clips_);
    addExcavatorClips(catalog.clips_);
    catalog.images_ = images.get();
    catalog.sounds_ = sounds.get();
    return catalog;
}

const Image* Catalog::image(std::string_view name) const { return find(images_, name); }
const Sound* Catalog::sound(std::string_view name) const { return find(sounds_, name); }
const Clip* Catalog::clip(std::string_view name) const { return find(clips_, name); }

std::vector<std::string> Catalog::imageNames() const { return names(images_); }
std::vector<std::string> Catalog::soundNames() const { return names(sounds_); }
std::vector<std::string> Catalog::clipNames() const { return names(clips_); }

}  // namespace engine::assets
