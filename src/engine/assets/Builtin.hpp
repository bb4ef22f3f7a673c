#pragma once

// The makers behind the built-in catalog, one list per family of assets: each family adds, by name, the
// function that makes the entry, and the catalog calls it on first use.

#include "engine/assets/Clip.hpp"
#include "engine/assets/Image.hpp"
#include "engine/assets/Mesh.hpp"
#include "engine/assets/Sound.hpp"

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace engine::assets {

template <class T> using Makers = std::vector<std::pair<std::string, std::function<T()>>>;

void addSteeringImage(Makers<Image>& out);
void addPadImages(Makers<Image>& out);
void addIconImages(Makers<Image>& out);
void addWidgetImages(Makers<Image>& out);
void addAdvertImages(Makers<Image>& out);

void addEffectSounds(Makers<Sound>& out);
void addMusic(Makers<Sound>& out);

void addHumanoidClips(Makers<Clip>& out);
void addHorseClips(Makers<Clip>& out);
void addExcavatorClips(Makers<Clip>& out);

void addWheelMeshes(Makers<Mesh>& out);
void addCarMeshes(Makers<Mesh>& out);
void addVanMeshes(Makers<Mesh>& out);

} // namespace engine::assets
