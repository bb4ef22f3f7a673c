#pragma once

// The generators behind the built-in catalog, one per family of assets; each adds its entries by name.

#include "engine/assets/Clip.h"
#include "engine/assets/Image.h"
#include "engine/assets/Sound.h"

#include <map>
#include <string>

namespace engine::assets {

template <class T> using Named = std::map<std::string, T, std::less<>>;

void addSteeringImage(Named<Image>& out);
void addPadImages(Named<Image>& out);
void addIconImages(Named<Image>& out);
void addWidgetImages(Named<Image>& out);
void addAdvertImages(Named<Image>& out);

void addEffectSounds(Named<Sound>& out);
void addMusic(Named<Sound>& out);

void addHumanoidClips(Named<Clip>& out);
void addHorseClips(Named<Clip>& out);
void addExcavatorClips(Named<Clip>& out);

}  // namespace engine::assets
