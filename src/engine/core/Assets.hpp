#pragma once

#include <string>

namespace engine {

// Scene fields that name an entry of the asset catalog. They hold only the name;
// the devices and models look the data up when they need it.
template <class Tag> struct AssetName {
    std::string name;
    bool empty() const { return name.empty(); }
    bool operator==(const AssetName&) const = default;
};

struct SpriteTag;
struct AudioClipTag;
struct TextureTag;
struct ModelTag;
struct MaterialTag;
struct SceneryTag;
using Sprite = AssetName<SpriteTag>;         // a picture shown by a sprite renderer or an image widget
using AudioClip = AssetName<AudioClipTag>;   // a sound
using Texture = AssetName<TextureTag>;       // a picture drawn by the immediate-mode GUI
using ModelName = AssetName<ModelTag>;       // a model made by code, drawn by a mesh renderer
using MaterialName = AssetName<MaterialTag>; // an entry of the scenes' material table
using SceneryName = AssetName<SceneryTag>;   // a generator of scenery made by code, drawn by a scenery component

} // namespace engine
