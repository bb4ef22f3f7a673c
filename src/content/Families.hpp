#pragma once

// The game's families of catalog entries, each adding its makers by name; GameContent.cpp lists them.

#include "engine/assets/Catalog.hpp"

namespace content {

// The game's content is written in the asset machinery's words: images, canvases, sounds, clips, meshes.
using namespace engine::assets;

void addSteeringImage(Makers<Image>& out);
void addPadImages(Makers<Image>& out);
void addIconImages(Makers<Image>& out);
void addWidgetImages(Makers<Image>& out);
void addAdvertImages(Makers<Image>& out);
void addSceneryImages(Makers<Image>& out);

void addEffectSounds(Makers<Sound>& out);
void addMusic(Makers<Sound>& out);

void addHumanoidClips(Makers<Clip>& out);
void addHorseClips(Makers<Clip>& out);
void addExcavatorClips(Makers<Clip>& out);

void addWheelMeshes(Makers<Mesh>& out);
void addCarMeshes(Makers<Mesh>& out);
void addVanMeshes(Makers<Mesh>& out);
void addPersonMeshes(Makers<Mesh>& out);
void addHorseMeshes(Makers<Mesh>& out);
void addExcavatorMeshes(Makers<Mesh>& out);
void addTruckMeshes(Makers<Mesh>& out);
void addPlaneMeshes(Makers<Mesh>& out);
void addPropMeshes(Makers<Mesh>& out);

// Land out to the horizon, made from the parameters a scene gives.
void addSceneryGenerators(Catalog& catalog);

} // namespace content
