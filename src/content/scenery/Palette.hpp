#pragma once

#include "engine/assets/Image.hpp"

#include <glm/vec2.hpp>

namespace content::scenery {

// The colours the land is drawn in. Every vertex picks its colour from one small picture by its
// texture coordinates, so a whole square of fields, woods, roads and houses is one mesh part in one
// material: a single draw however many colours it shows.
enum class Shade {
    Meadow,
    Pasture,
    Wheat,
    Barley,
    Ploughed,
    Rapeseed,
    Stubble,
    Canopy,
    CanopyDark,
    Hedge,
    Road,
    Verge,
    WallLight,
    WallWarm,
    WallBrick,
    WallGrey,
    RoofRed,
    RoofSlate,
    RoofFlat,
    Window,
    Pavement,
    Lawn,
    Gravel,
    Stone,
    Timber,
    CarRed,
    CarBlue,
    CarSilver,
    CarGreen,
    CarWhite,
    Tyre,
    Count
};

// Where a shade sits in the palette picture.
glm::vec2 paletteUv(Shade shade);
// The palette picture itself, a strip of flat swatches.
engine::assets::Image paletteImage();

} // namespace content::scenery
